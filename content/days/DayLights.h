#pragma once
// The kitchen's light: a warm sun that casts the shadows and a spot over the table.
#include "engine/core/Engine.h"

namespace content {

// Returns the spot, whose height the camera's aspect bands set.
engine::GameObject* BuildDayLights();

}  // namespace content
