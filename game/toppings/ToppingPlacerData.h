#pragma once
// One kind the shaker can drop and the template of one piece of it.
#include "engine/core/Prefab.h"
#include "game/toppings/ToppingType.h"

namespace game {

struct ToppingPlacerData {
  game::ToppingType ToppingType = ToppingType::none;
  engine::Prefab Topping_Prefab;
};

}  // namespace game
