/*
 * Fills the header's labels on enable and rewrites the score on each score event. The event
 * carries no number, so the handler reads the current score from ScoreManager.
 */
#include "game/ui/ActiveScreenUI.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/placement/ScoreManager.h"

namespace game {

void ActiveScreenUI::OnEnable() {
  ScoreManager::s_ScoreUpdated_event.Add(this, &ActiveScreenUI::UpdateScoreText);
  if (m_Score_Text) m_Score_Text->SetText("0");
  // The day falls back to 1 when none has been saved yet.
  const int day = engine::PlayerPrefs::GetInt(SimpleSaveSystem::s_DayNum_Key, 1);
  if (m_Level_Text) m_Level_Text->SetText(kLevelPrefix + std::to_string(day));
}

void ActiveScreenUI::OnDisable() { ScoreManager::s_ScoreUpdated_event.Remove(this, &ActiveScreenUI::UpdateScoreText); }

void ActiveScreenUI::UpdateScoreText() {
  if (m_Score_Text) m_Score_Text->SetText(std::to_string(ScoreManager::Instance()->CurrentScore()));
}

}  // namespace game
