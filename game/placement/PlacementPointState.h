#pragma once
#include <cstdint>

namespace game {

enum class PlacementPointState : std::int32_t {
  none = 0,
  UnTriggered = 1,  // may start a placement
  Triggered = 2,    // already dropped a food during this visit of the finger
};

}  // namespace game
