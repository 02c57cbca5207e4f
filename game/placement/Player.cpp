#include "game/placement/Player.h"

#include "game/core/GameManager.h"

namespace game {

void Player::OnEnable() { GameManager::s_OnStateChanged_event.Add(this, &Player::OnGameState); }

void Player::OnDisable() { GameManager::s_OnStateChanged_event.Remove(this, &Player::OnGameState); }

void Player::OnGameState(GameState) {
  if (engine::GameObject* gestures = touchGesture_Gobj.Get()) gestures->SetActive(false);
}

}  // namespace game
