#include "game/progression/CoinManager.h"

#include "game/core/LevelLoadSystem.h"

namespace game {

void CoinManager::OnEnable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &CoinManager::ResetCoins);
}

void CoinManager::OnDisable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &CoinManager::ResetCoins);
}

}  // namespace game
