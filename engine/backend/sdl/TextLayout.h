#pragma once
// Lays UTF-8 text out in a rectangle: lines broken at spaces and between CJK characters (never
// before closing punctuation), aligned horizontally and vertically. Screen pixels, y up.
#include "engine/backend/sdl/FontAtlas.h"
#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::gl {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float pixelSize = 32;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  float lineSpacing = 1.0f;
};

struct PlacedGlyph {
  Rect quad;               // screen pixels
  float u0, v0, u1, v1;    // atlas pixels, v0 at the top of the quad
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  float width = 0, height = 0;  // extent of the laid-out lines
  int lines = 0;
  float pixelSize = 0;
};

// Invalid UTF-8 sequences read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
TextBlock LayoutText(FontAtlas& font, std::string_view utf8, const TextStyle& style, const Rect& rect);

}  // namespace engine::gl
