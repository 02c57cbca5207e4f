#pragma once
// The table the box stands on, one look per table level: from a plain painted top on square legs
// to boards, a cloth, painted wood, and marble on gold legs. Its top is at the same height at
// every level, just under the box's base.
#include "engine/core/Engine.h"

namespace content::kitchen {

// The table of table level `level` (1 to kKitchenLevels), under `parent`.
engine::GameObject* BuildTableVariant(int level, engine::Transform* parent);

}  // namespace content::kitchen
