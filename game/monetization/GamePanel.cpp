/*
 * While enabled, the panel follows two static events: mini-level changes decide whether the exit
 * button is visible, and a lunch box entering StartClosed hides the whole panel. Hiding
 * deactivates the object and so ends both subscriptions; no later event brings it back, a call to
 * Show has to.
 */
#include "game/monetization/GamePanel.h"

#include "game/core/MiniLevel.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/PausePanel.h"

namespace game {

void GamePanel::OnEnable() {
  if (exitBtn) exitBtn->onClick.Add(this, &GamePanel::OnExitClick);
  // Static events do not belong to this panel, so OnDisable must remove what is added here.
  MiniLevel::s_OnStateChanged_event.Add(this, &GamePanel::OnMiniLevelState);
  LunchBox::s_OnStateChanged_event.Add(this, &GamePanel::OnLunchBoxState);
}

void GamePanel::OnDisable() {
  if (exitBtn) exitBtn->onClick.Remove(this, &GamePanel::OnExitClick);
  MiniLevel::s_OnStateChanged_event.Remove(this, &GamePanel::OnMiniLevelState);
  LunchBox::s_OnStateChanged_event.Remove(this, &GamePanel::OnLunchBoxState);
}

void GamePanel::Show() { GetGameObject()->SetActive(true); }

void GamePanel::Hide() { GetGameObject()->SetActive(false); }

void GamePanel::OnExitClick() {
  if (pausePanel) pausePanel->Show();
}

void GamePanel::OnMiniLevelState(MiniLevelState state, MiniLevelType type) {
  // Worked out anew on each change, so the button returns as soon as a special level leaves
  // Playing.
  const bool playingSpecial = state == MiniLevelState::Playing && type == MiniLevelType::SpecialLevel;
  if (exitBtn) exitBtn->GetGameObject()->SetActive(!playingSpecial);
}

void GamePanel::OnLunchBoxState(LunchBoxState state) {
  if (state == LunchBoxState::StartClosed) Hide();
}

}  // namespace game
