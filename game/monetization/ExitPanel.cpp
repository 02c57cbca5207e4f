#include "game/monetization/ExitPanel.h"

#include "channel/ToolManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

void ExitPanel::Open() {
  GetGameObject()->SetActive(true);
  Show();
}

void ExitPanel::SureClick() {
  // The player is leaving: whatever was written must reach the disk first.
  engine::PlayerPrefs::Save();
  channel::ToolManager::ApplicationExit();
}

// Hidden before it is deactivated, so the native ad strip it brought goes with it.
void ExitPanel::CancleClick() {
  Hide();
  GetGameObject()->SetActive(false);
}

}  // namespace game
