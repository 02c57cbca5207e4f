#pragma once
// Finds room for a tray's grid foods among a box's spots: each food needs a spot of its footprint,
// and no two chosen spots may overlap (a two_two spot covers the four one_one spots under it).
// The day checks use it to prove a tray fits its box.
#include "engine/core/Engine.h"
#include "game/placement/PlacementType.h"

#include <optional>
#include <vector>

namespace content {

struct SpotRect {
  game::PlacementType type = game::PlacementType::none;
  engine::Vector2 min{0.0f}, max{0.0f};  // on the floor plane
};

// For each entry of `foods` (a footprint per food), the index of the spot it takes; nothing when
// the foods cannot all be given spots at once. `taken` spots (already holding something) are
// never chosen and nothing may overlap them.
std::optional<std::vector<int>> PackFootprints(const std::vector<SpotRect>& spots,
                                               const std::vector<game::PlacementType>& foods,
                                               const std::vector<int>& taken = {});

}  // namespace content
