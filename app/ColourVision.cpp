/*
 * Recolours a screenshot in place. Each pixel goes from sRGB to linear light, through the matrix
 * of the chosen vision, and back to sRGB; alpha is untouched.
 */
#include "app/ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Rows give the output red, green and blue, columns the input. Each row sums to 1 within rounding,
// so greys stay grey.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};

float ToLinear(std::uint8_t value) {
  const float c = value / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

std::uint8_t ToSrgb(float linear) {
  // The matrices can leave the range: full yellow gives protanopia a red of about 1.205, which
  // would not fit a byte.
  const float c = std::clamp(linear, 0.0f, 1.0f);
  const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
  return static_cast<std::uint8_t>(std::lround(s * 255.0f));
}

}  // namespace

std::optional<ColourVision> ParseColourVision(std::string_view name) {
  if (name == "deuteranopia") return ColourVision::Deuteranopia;
  if (name == "protanopia") return ColourVision::Protanopia;
  return std::nullopt;
}

void SimulateColourVision(engine::FrameImage& image, ColourVision vision) {
  if (vision == ColourVision::Typical) return;
  const Matrix& m = vision == ColourVision::Deuteranopia ? kDeuteranopia : kProtanopia;
  // Only 256 inputs exist, so a table spares a pow per channel when decoding.
  std::array<float, 256> linear{};
  for (int i = 0; i < 256; ++i) linear[static_cast<std::size_t>(i)] = ToLinear(static_cast<std::uint8_t>(i));
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    // All three are read before any is overwritten, since each output mixes them all.
    const float r = linear[image.rgba[i]], g = linear[image.rgba[i + 1]], b = linear[image.rgba[i + 2]];
    for (std::size_t c = 0; c < 3; ++c) image.rgba[i + c] = ToSrgb(m[c][0] * r + m[c][1] * g + m[c][2] * b);
  }
}

}  // namespace app
