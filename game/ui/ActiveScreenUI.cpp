#include "game/ui/ActiveScreenUI.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"

namespace game {

void ActiveScreenUI::OnEnable() {
  if (m_Score_Text) m_Score_Text->SetText("0");
  const int day = engine::PlayerPrefs::GetInt(SimpleSaveSystem::s_DayNum_Key, 1);
  if (m_Level_Text) m_Level_Text->SetText(kLevelPrefix + std::to_string(day));
}

}  // namespace game
