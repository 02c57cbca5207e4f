/*
 * Listens for finished level loads only while enabled, pairing each Add with a Remove.
 */
#include "game/progression/GemManager.h"

#include "game/core/LevelLoadSystem.h"

namespace game {

void GemManager::OnEnable() { LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &GemManager::ResetGems); }

void GemManager::OnDisable() { LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &GemManager::ResetGems); }

void GemManager::UpdateGems(int amount) {
  m_CurrentGems += amount;
  // Raised after the sum, so listeners read the new count.
  s_GemsUpdated_event.Invoke();
}

}  // namespace game
