/*
 * Measures contrast between colours from their relative luminance, and uses it to choose the more
 * legible of two inks.
 */
#include "engine/math/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Linear(float channel) {
  const float c = std::clamp(channel, 0.0f, 1.0f);
  return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(const Color& color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ContrastRatio(const Color& a, const Color& b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The lighter colour goes on top, so argument order does not matter and the ratio is at least 1.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ReadableInkOn(const Color& background, const Color& light, const Color& dark) {
  // A tie goes to light.
  return ContrastRatio(light, background) >= ContrastRatio(dark, background) ? light : dark;
}

}  // namespace engine
