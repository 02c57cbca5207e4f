#pragma once
// Placement hints for the foods that are placed differently from the rest: each is shown the
// first time the player picks that food in a regular level, and hidden as soon as a food lands.
#include "engine/core/Engine.h"
#include "game/placement/FoodItemType.h"

#include <array>

namespace engine {
class Animator;
}

namespace game {

class FoodItem;

class TutorialRegularLvl : public engine::Behaviour {
 public:
  struct Hint {
    FoodItemType food;
    const char* animationState;
  };
  // In the order the picked food is checked against.
  static constexpr std::array<Hint, 4> kHints{{{FoodItemType::Taco, "TutorialRgLvl_ FIS 1"},
                                               {FoodItemType::PinkJuice, "TutorialRgLvl_FIS 2"},
                                               {FoodItemType::Yogart, "TutorialRgLvl_FIS 3"},
                                               {FoodItemType::Blackberry, "TutorialRgLvl_FIS 4"}}};

  // Scene data: the hint of each row of kHints.
  engine::Ref<engine::GameObject> FoodItemSet1, FoodItemSet2, FoodItemSet3, FoodItemSet4;
  bool FIS1ApplyOnce = false, FIS2ApplyOnce = false, FIS3ApplyOnce = false, FIS4ApplyOnce = false;

  void CheckFoodItemSet(FoodItem* food);
  void DisableTutorail(FoodItem* food);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Ref<engine::GameObject>& HintObject(int row);
  bool& AppliedOnce(int row);
  void HideAll();

  engine::Ref<engine::Animator> animator_;
};

}  // namespace game
