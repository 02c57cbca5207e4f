/*
 * Ties the visibility of the kitchen upgrade UI to the game state while this component is enabled,
 * and asks for the return to play when the exit button is clicked.
 */
#include "game/kitchen/KitchenEnvironment.h"

#include "engine/facilities/Feedback.h"
#include "game/core/GameManager.h"
#include "game/monetization/ZorvPushItem.h"

namespace game {

void KitchenEnvironment::OnEnable() {
  GameManager::s_OnStateChanged_event.Add(this, &KitchenEnvironment::OnGameState);
  // Subscribing does not report the state the game is already in, so it is applied once here.
  OnGameState(GameManager::Instance()->State);
}

void KitchenEnvironment::OnDisable() {
  GameManager::s_OnStateChanged_event.Remove(this, &KitchenEnvironment::OnGameState);
}

void KitchenEnvironment::OnGameState(GameState state) {
  if (kitchenUpgradeUI_Gobj) kitchenUpgradeUI_Gobj->SetActive(state == GameState::KitchenUpgrade);
}

void KitchenEnvironment::KitchenUpgradeExit_Button_Clicked() {
  // While the game is halted the button does nothing at all, feedback included.
  if (GameManager::Instance()->IsHalted()) return;
  GameManager::Instance()->ChangeGameState(GameState::GamePlay, kExitStateDelay);
  if (backButton_FB) backButton_FB->Play();
  ZorvPushItem::ShowCurrentZorvPushItem();
}

}  // namespace game
