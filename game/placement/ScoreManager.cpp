/*
 * Turns game events into points while enabled: each food added or line praised ends in
 * UpdateScore, and a finished level load sets the total back to zero.
 */
#include "game/placement/ScoreManager.h"

#include "game/core/LevelLoadSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/BoxSlot.h"

namespace game {

void ScoreManager::OnEnable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &ScoreManager::ResetScore);
  LunchBox::s_FoodItemAdded_event.Add(this, &ScoreManager::OnFoodAdded);
  BoxSlot::s_Perfection_event.Add(this, &ScoreManager::OnLinePraised);
}

void ScoreManager::OnDisable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &ScoreManager::ResetScore);
  LunchBox::s_FoodItemAdded_event.Remove(this, &ScoreManager::OnFoodAdded);
  BoxSlot::s_Perfection_event.Remove(this, &ScoreManager::OnLinePraised);
}

// Both copies of the total change before the event, so a listener reads the new value: one food
// and one line give 2 + 15 = 17.
void ScoreManager::UpdateScore(int amount) {
  currentScore_ += amount;
  m_CurrentScore = currentScore_;
  s_ScoreUpdated_event.Invoke();
}

}  // namespace game
