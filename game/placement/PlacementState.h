#pragma once
#include <cstdint>

namespace game {

enum class PlacementState : std::int32_t {
  none = 0,     // never set
  NotUsed = 1,  // free
  Used = 2,     // holds at least one food
  Blocked = 3,  // a food of another footprint covers one of its anchor points
};

}  // namespace game
