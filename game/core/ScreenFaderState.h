#pragma once
#include <cstdint>

namespace game {

enum class ScreenFaderState : std::int32_t {
  none = 0,
  Showing = 1,    // the cover is on
  UnShowing = 2,  // the cover is off
};

}  // namespace game
