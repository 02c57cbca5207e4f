#pragma once
// The level's score, shown by the in-play header and the fail screen: a small step for every food
// the box takes and a big one for every row or column a stroke completes. It starts over with
// every level load.
#include "game/core/GenericSingleton.h"

#include <string>

namespace game {

class FoodItem;

class ScoreManager : public GenericSingleton<ScoreManager> {
 public:
  static inline engine::Event<> s_ScoreUpdated_event;
  static constexpr int GainSmall_Score = 2;
  static constexpr int GainBig_Score = 15;

  int CurrentScore() const { return currentScore_; }
  int m_CurrentScore = 0;  // always equal to CurrentScore()

  void UpdateScore(int amount);
  void ResetScore() { currentScore_ = 0; m_CurrentScore = 0; }
  void OnFoodAdded(FoodItem*) { UpdateScore(GainSmall_Score); }
  void OnLinePraised(const std::string&) { UpdateScore(GainBig_Score); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int currentScore_ = 0;
};

}  // namespace game
