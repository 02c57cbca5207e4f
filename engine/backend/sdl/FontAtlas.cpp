/*
 * Builds a glyph atlas on demand. Load reads the font, derives the metrics at the base size and
 * resets the packing; Get rasterises a character on its first request, finds it a place in pixels_
 * and caches the result. Bind later copies pixels_ to the texture if anything changed, so glyphs
 * fetched after a Bind reach the GPU only with the next one.
 */
#include "engine/backend/sdl/FontAtlas.h"

#include "engine/log/Log.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>

namespace engine::gl {
namespace {

// The stored value on the outline itself; inside the glyph it is higher, outside it falls towards
// 0.
constexpr unsigned char kOnEdge = 128;
// How fast the stored distance falls off: the padding spans the whole range below the edge.
constexpr float kDistanceScale = static_cast<float>(kOnEdge) / FontAtlas::kPadding;

}  // namespace

FontAtlas::FontAtlas() : info_(std::make_unique<stbtt_fontinfo>()) {}

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::Load(const std::filesystem::path& file, std::string& error) {
  // One read of the whole file: the CJK font is megabytes.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // Opening at the end makes tellg return the file's size; a failed open gives -1 and ends in the
  // error below.
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  fontData_.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (size <= 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(fontData_.data()), size)) {
    fontData_.clear();
    error = "cannot read the font " + file.string();
    return false;
  }
  // A .ttc holds several faces; the first is the regular one.
  const int offset = stbtt_GetFontOffsetForIndex(fontData_.data(), 0);
  // stb keeps a pointer into fontData_ rather than a copy, so the buffer must stay alive and
  // unmoved while info_ is in use.
  if (offset < 0 || !stbtt_InitFont(info_.get(), fontData_.data(), offset)) {
    error = "the font " + file.string() + " is damaged or not a TrueType font";
    fontData_.clear();
    return false;
  }
  scale_ = stbtt_ScaleForPixelHeight(info_.get(), kBaseSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  ascent_ = ascent * scale_;
  descent_ = descent * scale_;
  lineHeight_ = (ascent - descent + gap) * scale_;
  size_ = kStartSize;
  pixels_.assign(static_cast<size_t>(size_) * size_, 0);
  // Cached glyphs hold positions and indices of the font before, so they go together with the
  // pixels and the shelf.
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  dirty_ = true;
  loaded_ = true;
  return true;
}

float FontAtlas::EdgeShift(float screenPixels, float pixelSize) {
  if (pixelSize <= 0) return 0;
  // One screen pixel at size 24 is 2 pixels at the base size of 48; times 128/6 and divided by 255
  // that is a shift of about 0.17.
  const float shift = screenPixels * (kBaseSize / pixelSize) * kDistanceScale / 255.0f;
  // The distance runs out at the padding; past that the glyph would turn into its quad.
  return std::clamp(shift, -0.45f, 0.45f);
}

const Glyph& FontAtlas::Get(char32_t codepoint) {
  auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end()) return found->second;
  // Blank glyphs and those that found no room are cached as well, so they are not rasterised
  // again. References into an unordered_map survive later insertions, so callers can hold two
  // glyphs for Kerning.
  return glyphs_.emplace(codepoint, Rasterise(codepoint)).first->second;
}

float FontAtlas::Kerning(const Glyph& left, const Glyph& right) const {
  // Index 0 is the font's glyph for missing characters, which has no meaningful kerning pair.
  if (!loaded_ || left.glyphIndex == 0 || right.glyphIndex == 0) return 0;
  return stbtt_GetGlyphKernAdvance(info_.get(), left.glyphIndex, right.glyphIndex) * scale_;
}

Glyph FontAtlas::Rasterise(char32_t codepoint) {
  Glyph glyph;
  if (!loaded_) return glyph;
  glyph.glyphIndex = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph.glyphIndex, &advance, &bearing);
  glyph.advance = advance * scale_;

  int width = 0, height = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetGlyphSDF(info_.get(), scale_, glyph.glyphIndex, kPadding, kOnEdge,
                                         kDistanceScale, &width, &height, &xoff, &yoff);
  if (!sdf) return glyph;  // blank glyphs such as the space have nothing to draw
  int x = 0, y = 0;
  // With no room left the glyph keeps its advance but has an empty quad, so the text around it
  // keeps its spacing.
  if (!Place(width, height, x, y)) {
    stbtt_FreeSDF(sdf, nullptr);
    return glyph;
  }
  for (int row = 0; row < height; ++row) {
    // The target position is worked out after Place, which may have grown the atlas and changed
    // both size_ and pixels_.
    std::copy_n(sdf + row * width, width, pixels_.begin() + (static_cast<size_t>(y + row) * size_ + x));
  }
  stbtt_FreeSDF(sdf, nullptr);
  dirty_ = true;

  glyph.offsetX = static_cast<float>(xoff);
  glyph.offsetY = static_cast<float>(-yoff);  // stb measures down from the baseline
  glyph.width = static_cast<float>(width);
  glyph.height = static_cast<float>(height);
  glyph.u0 = static_cast<float>(x);
  glyph.v0 = static_cast<float>(y);
  glyph.u1 = static_cast<float>(x + width);
  glyph.v1 = static_cast<float>(y + height);
  return glyph;
}

// Shelf packing: glyphs of one text size are nearly the same height, so rows waste little.
bool FontAtlas::Place(int width, int height, int& x, int& y) {
  for (;;) {
    // A full row closes and a new shelf starts below its tallest glyph. The one-pixel gaps keep
    // linear filtering from picking up a neighbour.
    if (shelfX_ + width > size_) {
      shelfY_ += shelfHeight_ + 1;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    if (shelfY_ + height <= size_ && width <= size_) {
      x = shelfX_;
      y = shelfY_;
      shelfX_ += width + 1;
      shelfHeight_ = std::max(shelfHeight_, height);
      return true;
    }
    // The side goes from 1024 through 2048 to 4096; only then is a glyph refused.
    if (size_ >= kMaxSize) {
      Log::Error("the glyph atlas is full ({} glyphs); further characters are left out", glyphs_.size());
      return false;
    }
    Grow();
  }
}

// Doubling the side keeps every placed glyph where it is.
void FontAtlas::Grow() {
  const int oldSize = size_;
  size_ *= 2;
  std::vector<std::uint8_t> grown(static_cast<size_t>(size_) * size_, 0);
  for (int row = 0; row < oldSize; ++row) {
    // Rows are copied one at a time because the row length doubles, so a plain block copy would
    // shear the picture.
    std::copy_n(pixels_.begin() + static_cast<size_t>(row) * oldSize, oldSize,
                grown.begin() + static_cast<size_t>(row) * size_);
  }
  pixels_ = std::move(grown);
  // Packing goes on below the old square.
  shelfX_ = 0;
  shelfY_ = oldSize;
  shelfHeight_ = 0;
}

void FontAtlas::Bind() {
  if (!texture_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (!dirty_) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The first call and each growth need new texture storage; otherwise the whole atlas is
  // rewritten in place, even for a single new glyph.
  if (textureSize_ != size_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    textureSize_ = size_;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_, size_, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
  }
  dirty_ = false;
}

}  // namespace engine::gl
