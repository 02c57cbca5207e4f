/*
 * Classifies the screen by its side ratio first and its diagonal in inches second; the overload
 * without arguments feeds in the current screen.
 */
#include "game/core/DeviceTypeChecker.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace game {

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
  return GetDeviceType(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType(int width, int height, float dpi) {
  const int longer = std::max(width, height);
  // At least 1, so a zero-sized screen cannot divide by zero.
  const int shorter = std::max(1, std::min(width, height));
  // Whole-number division: 2340x1080 gives 2, a phone at once, while 1920x1080 gives 1 and needs
  // the diagonal, about 5.5 inches at 400 dpi.
  const int quotient = longer / shorter;
  // An unknown density says nothing about size; the shape alone decides then.
  const float safeDpi = dpi > 0.0f ? dpi : 1.0f;
  const float diagonal = std::hypot(static_cast<float>(width) / safeDpi, static_cast<float>(height) / safeDpi);
  const bool sizeKnown = dpi > 0.0f;
  return quotient > 1 || (sizeKnown && diagonal <= kMaxPhoneDiagonalInches) ? ENUM_Device_Type::Phone
                                                                             : ENUM_Device_Type::Tablet;
}

}  // namespace game
