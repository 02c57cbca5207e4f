/*
 * Shows the gesture object while customization is in the PlaceStikers state and hides it on any
 * other customization state or game state change.
 */
#include "game/placement/Player.h"

#include "game/core/GameManager.h"
#include "game/customization/LunchBoxCustomization.h"

namespace game {

void Player::OnEnable() {
  LunchBoxCustomization::s_OnLBCustomizationState_event.Add(this, &Player::OnLBCustomizationState);
  GameManager::s_OnStateChanged_event.Add(this, &Player::OnGameState);
}

void Player::OnDisable() {
  LunchBoxCustomization::s_OnLBCustomizationState_event.Remove(this, &Player::OnLBCustomizationState);
  GameManager::s_OnStateChanged_event.Remove(this, &Player::OnGameState);
}

void Player::OnLBCustomizationState(LBCustomizationState state) { ShowGestures(state == LBCustomizationState::PlaceStikers); }

// The new state's value is ignored: after any game state change, only another PlaceStikers event
// shows the gestures again.
void Player::OnGameState(GameState) { ShowGestures(false); }

void Player::ShowGestures(bool shown) {
  if (engine::GameObject* gestures = touchGesture_Gobj.Get()) gestures->SetActive(shown);
}

}  // namespace game
