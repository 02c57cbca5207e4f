#pragma once
// How well text of one colour reads on another, by the WCAG 2 measure: the ratio of the two
// colours' relative luminances (1 for the same colour, 21 for black on white). Alpha is ignored:
// callers pass colours as they show.
#include "engine/math/Math.h"

namespace engine {

float RelativeLuminance(const Color& color);
float ContrastRatio(const Color& a, const Color& b);

// The ratios WCAG AA asks of text: 4.5 in general, 3 for large text (bold from about 19 CSS
// pixels, regular from 24).
inline constexpr float kReadableContrast = 4.5f;
inline constexpr float kReadableLargeContrast = 3.0f;

// Whichever of `light` and `dark` reads better on `background`.
Color ReadableInkOn(const Color& background, const Color& light, const Color& dark);

}  // namespace engine
