/*
 * Turns device names into screen shapes and works out, in whole pixels, where a screen sits
 * centred inside a larger area.
 */
#include "engine/backend/Backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool DeviceScreenShape(std::string_view device, ScreenShape& out) {
  // A tall phone and a 10-inch tablet, the two framings the game tells apart.
  if (device == "phone") {
    out = {1080, 2400, 400.0f};
    return true;
  }
  if (device == "tablet") {
    out = {1600, 2560, 320.0f};
    return true;
  }
  return false;
}

ViewRect FitScreen(int screenWidth, int screenHeight, int areaWidth, int areaHeight) {
  // The tighter axis decides: a 1080x2400 screen in a 540x960 area gets min(0.5, 0.4) = 0.4, so
  // the view is 432x960 with x = 54.
  const float scale = std::min(static_cast<float>(areaWidth) / screenWidth, static_cast<float>(areaHeight) / screenHeight);
  ViewRect view;
  view.width = std::max(1, static_cast<int>(std::lround(screenWidth * scale)));
  view.height = std::max(1, static_cast<int>(std::lround(screenHeight * scale)));
  view.x = (areaWidth - view.width) / 2;
  view.y = (areaHeight - view.height) / 2;
  return view;
}

ViewRect PortraitScreenIn(int areaWidth, int areaHeight) {
  const int widest = std::max(1, static_cast<int>(std::lround(areaHeight * kWidestScreenAspect)));
  // An area narrow enough is used whole; a wider one gets side margins only.
  if (areaWidth <= widest) return {0, 0, areaWidth, areaHeight};
  return {(areaWidth - widest) / 2, 0, widest, areaHeight};
}

}  // namespace engine
