/*
 * Turns UTF-8 into glyph quads placed inside a rectangle. LayoutText decodes the text to code
 * points, has BreakLines cut them into index ranges with measured widths, then walks each range
 * with a pen to place the quads. Breaking and placing both step by Advance at the same scale, so
 * the measured widths agree with where the glyphs land.
 */
#include "engine/backend/sdl/TextLayout.h"

#include <algorithm>

namespace engine::gl {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Ideographs, kana, hangul and their punctuation may break anywhere.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

bool MustNotStartLine(char32_t c) {
  constexpr std::u32string_view kClosing = U"，。！？、；：）」』】》〉…,.!?;:)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

struct Line {
  size_t begin = 0, end = 0;  // code points [begin, end)
  float width = 0;
};

float Advance(FontAtlas& font, const std::u32string& text, size_t i, float scale) {
  float advance = font.Get(text[i]).advance;
  // Kerning looks one code point ahead, but not at a newline, which is never drawn.
  if (i + 1 < text.size() && text[i + 1] != U'\n') advance += font.Kerning(font.Get(text[i]), font.Get(text[i + 1]));
  return advance * scale;
}

float Width(FontAtlas& font, const std::u32string& text, size_t begin, size_t end, float scale) {
  while (end > begin && IsSpace(text[end - 1])) --end;  // trailing spaces do not count
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += Advance(font, text, i, scale);
  return width;
}

// Greedy breaking: when a glyph would pass maxWidth, the line ends at the last allowed break, or
// right before the glyph if there is none. With advances of 10 and maxWidth 35, "ab cd" overflows
// at c (30 + 10), so the lines are [0, 3) with width 20, its space not counted, and [3, 5).
std::vector<Line> BreakLines(FontAtlas& font, const std::u32string& text, const TextStyle& style, float maxWidth,
                             float scale) {
  std::vector<Line> lines;
  size_t begin = 0;
  float pen = 0;
  size_t lastBreak = 0;  // a line may end just before this index; 0 = none yet
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      lines.push_back({begin, i, Width(font, text, begin, i, scale)});
      begin = i + 1;
      pen = 0;
      lastBreak = 0;
      continue;
    }
    if (i > begin && !MustNotStartLine(c) && (IsSpace(text[i - 1]) || IsCjk(c) || IsCjk(text[i - 1]))) lastBreak = i;
    const float advance = Advance(font, text, i, scale);
    // Needing i > begin gives every wrapped line at least one code point, however narrow the
    // rectangle. Spaces never trigger a break; they hang past the edge.
    if (style.wrap && pen + advance > maxWidth && i > begin && !IsSpace(c)) {
      const size_t end = lastBreak > begin ? lastBreak : i;
      lines.push_back({begin, end, Width(font, text, begin, end, scale)});
      begin = end;
      while (begin < text.size() && IsSpace(text[begin]) && begin < i) ++begin;
      // Code points between the break and i have moved to the new line, so the pen restarts at
      // their width, not at zero.
      pen = Width(font, text, begin, i, scale);
      lastBreak = 0;
    }
    pen += advance;
  }
  // Runs even when nothing is left, so text ending in a newline gets an empty last line.
  lines.push_back({begin, text.size(), Width(font, text, begin, text.size(), scale)});
  return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
    // The index of the last continuation byte has to lie inside the text, so a sequence cut off at
    // the end is invalid.
    bool valid = extra >= 0 && i + extra < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: E4 B8 AD gives 0x4, 0x138, then 0x4E2D.
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(0xFFFD);
      // Skips only the lead byte, so decoding picks up again at the very next one.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

TextBlock LayoutText(FontAtlas& font, std::string_view utf8, const TextStyle& style, const Rect& rect) {
  TextBlock block;
  block.pixelSize = style.pixelSize;
  if (!font.IsLoaded() || utf8.empty() || style.pixelSize <= 0) return block;
  const std::u32string text = DecodeUtf8(utf8);
  const float scale = style.pixelSize / FontAtlas::kBaseSize;
  const std::vector<Line> lines = BreakLines(font, text, style, rect.width, scale);

  const float lineStep = font.LineHeight() * scale * style.lineSpacing;
  const float ascent = font.Ascent() * scale;
  const float inkHeight = (font.Ascent() - font.Descent()) * scale;
  block.lines = static_cast<int>(lines.size());
  block.height = inkHeight + lineStep * (block.lines - 1);
  const float top = rect.y + rect.height;
  float blockTop = top;
  // Half the spare height goes above the block: a height of 40 in a rectangle from 0 to 100 puts
  // the top at 70 and the bottom at 30.
  if (style.vertical == VerticalAlign::Middle) blockTop = rect.y + (rect.height + block.height) * 0.5f;
  if (style.vertical == VerticalAlign::Bottom) blockTop = rect.y + block.height;

  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    block.width = std::max(block.width, line.width);
    float pen = rect.x;
    if (style.horizontal == HorizontalAlign::Center) pen = rect.x + (rect.width - line.width) * 0.5f;
    if (style.horizontal == HorizontalAlign::Right) pen = rect.x + rect.width - line.width;
    const float baseline = blockTop - ascent - lineStep * static_cast<float>(n);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = font.Get(text[i]);
      if (glyph.width > 0) {
        // offsetY is the glyph's top relative to the baseline; a Rect starts at its bottom, hence
        // the height taken off.
        const Rect quad{pen + glyph.offsetX * scale, baseline + (glyph.offsetY - glyph.height) * scale,
                        glyph.width * scale, glyph.height * scale};
        block.glyphs.push_back({quad, glyph.u0, glyph.v0, glyph.u1, glyph.v1});
      }
      pen += Advance(font, text, i, scale);
    }
  }
  return block;
}

}  // namespace engine::gl
