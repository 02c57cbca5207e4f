#pragma once
// One row of a ghost catalogue: a food kind and the ghost object shown for it.
#include "engine/core/Engine.h"
#include "game/placement/FoodItemType.h"

namespace game {

struct PlacementProjectionsData {
  game::FoodItemType FoodItemType = FoodItemType::none;
  engine::Ref<engine::GameObject> PP_Gobj;
};

}  // namespace game
