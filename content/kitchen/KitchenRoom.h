#pragma once
// The room around the box, one look per room level: from plain walls and floor to boards and
// tiles, then wallpaper, a window with curtains, pictures, a rug and lamps.
#include "engine/core/Engine.h"

namespace content::kitchen {

inline constexpr int kKitchenLevels = 10;

// The walls and floor of room level `level` (1 to kKitchenLevels), under `parent`.
engine::GameObject* BuildRoomVariant(int level, engine::Transform* parent);
// The furniture every room has: the counter along the back wall and its top.
void BuildCounter(engine::Transform* parent);

}  // namespace content::kitchen
