#pragma once
// A marker some food objects carry; it has no data and no behaviour.
#include "engine/core/Engine.h"

namespace game {

class FoodItemCollision : public engine::Behaviour {};

}  // namespace game
