#pragma once
#include <cstdint>

namespace game {

// A spot of the showcase room: free (untriggered) or taken by a box (triggered).
enum class LunchBoxPlacePointState : std::int32_t {
  none = 0,
  untriggered = 1,
  triggered = 2,
};

}  // namespace game
