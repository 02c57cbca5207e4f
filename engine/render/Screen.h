#pragma once
// The size and density of the display the game draws to. The backend sets them (window size,
// phone screen); headless runs keep a 1080 x 2400 phone at 400 dpi unless a test changes them.
#include "engine/core/StaticReset.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 2400;
  static constexpr float kDefaultDpi = 400.0f;

  static int Width() { return width_; }
  static int Height() { return height_; }
  static float Dpi() { return dpi_; }
  // Sizes below one pixel are raised to one, so aspect ratios never divide by zero.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
  static inline float dpi_ = kDefaultDpi;
  static inline StaticReset reset_{[] {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    dpi_ = kDefaultDpi;
  }};
};

}  // namespace engine
