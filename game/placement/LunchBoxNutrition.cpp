/*
 * Keeps a running calorie total from the lunch box's added and removed events, which it hears only
 * while enabled; a null food changes nothing.
 */
#include "game/placement/LunchBoxNutrition.h"

#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"

namespace game {

void LunchBoxNutrition::OnEnable() {
  LunchBox::s_FoodItemAdded_event.Add(this, &LunchBoxNutrition::AddCalories);
  LunchBox::s_FoodItemRemoved_event.Add(this, &LunchBoxNutrition::RemoveCalories);
}

void LunchBoxNutrition::OnDisable() {
  LunchBox::s_FoodItemAdded_event.Remove(this, &LunchBoxNutrition::AddCalories);
  LunchBox::s_FoodItemRemoved_event.Remove(this, &LunchBoxNutrition::RemoveCalories);
}

void LunchBoxNutrition::AddCalories(FoodItem* food) {
  if (food) calories += food->Data().Calories;
}

// Calories are read again at removal, so both readings must agree for the total to cancel out.
void LunchBoxNutrition::RemoveCalories(FoodItem* food) {
  if (food) calories -= food->Data().Calories;
}

}  // namespace game
