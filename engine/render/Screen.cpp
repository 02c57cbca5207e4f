/*
 * Keeps the display size and density usable: a zero or negative dpi becomes kDefaultDpi.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : kDefaultDpi; }

}  // namespace engine
