/*
 * Converts footprints to and from text through one table, indexed by the enum's values 0 to 5, so
 * both must keep the same order.
 */
#include "game/placement/PlacementType.h"

#include <array>

namespace game {
namespace {
constexpr std::array<std::string_view, 6> kNames = {"none",      "one_one",   "one_two",
                                                    "two_two",   "two_three", "two_one"};
}

std::string_view ToString(PlacementType type) {
  // A negative value turns into a huge index and also gives "?".
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<PlacementType> PlacementTypeFromString(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<PlacementType>(i);
  }
  return std::nullopt;
}

}  // namespace game
