#pragma once
#include <cstdint>

namespace game {

// Where a finished box stands in the showcase room.
enum class LunchBoxShowCaseState : std::int32_t {
  NoPlacePoint = 0,
  AddedPlacePoint = 1,
  Placing = 2,
  Placed = 3,
  Showcased = 4,
};

}  // namespace game
