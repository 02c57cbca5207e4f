/*
 * While enabled, listens for game state changes and on ShowCaseLunchBoxes hides one room and shows
 * the other; other states change nothing, so the swap is not undone here.
 */
#include "game/core/EnvironmentManager.h"

#include "game/core/GameManager.h"

namespace game {

void EnvironmentManager::OnEnable() { GameManager::s_OnStateChanged_event.Add(this, &EnvironmentManager::OnGameState); }

void EnvironmentManager::OnDisable() {
  GameManager::s_OnStateChanged_event.Remove(this, &EnvironmentManager::OnGameState);
}

void EnvironmentManager::OnGameState(GameState state) {
  if (state != GameState::ShowCaseLunchBoxes) return;
  if (environment1) environment1->SetActive(false);
  if (schoolenvironment1) schoolenvironment1->SetActive(true);
}

}  // namespace game
