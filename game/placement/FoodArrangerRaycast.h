#pragma once
// A marker some scenes carry; it has no data and no behaviour.
#include "engine/core/Engine.h"

namespace game {

class FoodArrangerRaycast : public engine::Behaviour {};

}  // namespace game
