#pragma once
// Footprints of foods and placements, in floor cells along the box's two floor axes.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class PlacementType : std::int32_t {
  none = 0,
  one_one = 1,
  one_two = 2,
  two_two = 3,
  two_three = 4,
  two_one = 5,  // the one_two shape turned the other way
};

std::string_view ToString(PlacementType type);
std::optional<PlacementType> PlacementTypeFromString(std::string_view name);

}  // namespace game
