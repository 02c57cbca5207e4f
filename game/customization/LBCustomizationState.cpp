/*
 * Gives each stage its name as text; a value outside the enum passes the switch and comes back as
 * "unknown".
 */
#include "game/customization/LBCustomizationState.h"

namespace game {

const char* ToString(LBCustomizationState state) {
  switch (state) {
    case LBCustomizationState::none: return "none";
    case LBCustomizationState::SelectLunchBox: return "SelectLunchBox";
    case LBCustomizationState::SelectColor: return "SelectColor";
    case LBCustomizationState::PlaceStikers: return "PlaceStikers";
  }
  return "unknown";
}

}  // namespace game
