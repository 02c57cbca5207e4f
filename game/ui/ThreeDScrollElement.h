#pragma once
// Marks one element (a food set) of the tray's 3D strip.
#include "engine/core/Engine.h"

namespace game {

class ThreeDScrollElement : public engine::Behaviour {};

}  // namespace game
