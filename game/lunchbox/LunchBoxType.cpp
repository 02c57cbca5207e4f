/*
 * Builds names such as LunchBox4 from values 1 to 9; others give none.
 */
#include "game/lunchbox/LunchBoxType.h"

namespace game {

std::string ToString(LunchBoxType type) {
  const int value = static_cast<int>(type);
  if (value < 1 || value > 9) return "none";
  return "LunchBox" + std::to_string(value);
}

}  // namespace game
