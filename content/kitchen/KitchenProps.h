#pragma once
// The props that gather in the kitchen as it is upgraded, from a plant and jars to a fridge and
// bunting; and the lone cup that stands on the counter from the start. They keep to the counter,
// the back wall and the corners, so none of them comes between the camera and the box or tray.
#include "engine/core/Engine.h"

namespace content::kitchen {

inline constexpr int kPropCount = 10;

// Prop `index` (0 to kPropCount - 1) under `parent`.
engine::GameObject* BuildProp(int index, engine::Transform* parent);
engine::GameObject* BuildLoneCup(engine::Transform* parent);

}  // namespace content::kitchen
