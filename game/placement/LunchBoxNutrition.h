#pragma once
// The running calorie total of the foods in a box.
#include "engine/core/Engine.h"

namespace game {

class FoodItem;

class LunchBoxNutrition : public engine::Behaviour {
 public:
  int Calories() const { return calories; }

  void AddCalories(FoodItem* food);
  void RemoveCalories(FoodItem* food);

  int calories = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
