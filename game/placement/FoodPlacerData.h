#pragma once
// One row of the placer's catalogue: a food kind and the template copied to spawn a real one.
#include "engine/core/Prefab.h"
#include "game/placement/FoodItemType.h"

namespace game {

struct FoodPlacerData {
  game::FoodItemType FoodItemType = FoodItemType::none;
  engine::Prefab FoodItem_Prefab;
};

}  // namespace game
