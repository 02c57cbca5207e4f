#pragma once
// The stages of decorating a box, shown one at a time.
#include <cstdint>

namespace game {

enum class LBCustomizationState : std::int32_t {
  none = 0,            // nothing shown; every customisation box hidden
  SelectLunchBox = 1,  // the box chooser with its pay and watch buttons
  SelectColor = 2,
  PlaceStikers = 3,
};

const char* ToString(LBCustomizationState state);

}  // namespace game
