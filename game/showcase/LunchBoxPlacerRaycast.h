#pragma once
// Marks the object whose ray finds a free showcase spot under the finger.
#include "engine/core/Engine.h"

namespace game {

class LunchBoxPlacerRaycast : public engine::Behaviour {};

}  // namespace game
