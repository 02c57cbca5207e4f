#pragma once
// Marks the object that carries finished boxes to the showcase spots.
#include "engine/core/Engine.h"

namespace game {

class LunchBoxPlacer : public engine::Behaviour {};

}  // namespace game
