#pragma once
// Marks one sprinkled piece with its kind.
#include "engine/core/Engine.h"
#include "game/toppings/ToppingType.h"

namespace game {

class ToppingItem : public engine::Component {
 public:
  ToppingType Type = ToppingType::none;
};

}  // namespace game
