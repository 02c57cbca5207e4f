#pragma once
// One font as signed-distance glyphs packed into a single-channel texture, rasterised the first
// time a character is asked for. Distance glyphs stay sharp from small labels to big titles, so
// one atlas serves every text size.
#include "engine/backend/sdl/Gl.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace engine::gl {

struct Glyph {
  // In pixels at the atlas's base size: the quad's offset from the pen (y up, from the
  // baseline) and its size, including the distance padding.
  float offsetX = 0, offsetY = 0, width = 0, height = 0;
  float advance = 0;
  // Where it sits in the atlas, in atlas pixels (row 0 at the top). Pixels rather than 0..1,
  // so glyphs already laid out stay valid when the atlas grows.
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int glyphIndex = 0;
};

class FontAtlas {
 public:
  static constexpr float kBaseSize = 48.0f;  // pixel height glyphs are rasterised at
  static constexpr int kPadding = 6;         // pixels of distance around each glyph
  static constexpr int kStartSize = 1024;
  static constexpr int kMaxSize = 4096;

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Touches no GL: a worker thread may load the font (and rasterise glyphs with Get) while
  // nothing else uses the atlas; Bind must come from the GL thread.
  bool Load(const std::filesystem::path& file, std::string& error);
  bool IsLoaded() const { return loaded_; }

  // The glyph of a code point; characters the font lacks get its replacement glyph.
  const Glyph& Get(char32_t codepoint);
  float Kerning(const Glyph& left, const Glyph& right) const;
  // At the base size: distance from baseline to the top of tall glyphs, to the bottom of
  // descenders (negative), and from one baseline to the next.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }
  float LineHeight() const { return lineHeight_; }

  // Screen pixels at a text size as distance units: how far to move a glyph's edge to thicken it.
  static float EdgeShift(float screenPixels, float pixelSize);

  // Uploads glyphs added since the last call and binds the atlas to the active texture unit.
  void Bind();
  int GlyphCount() const { return static_cast<int>(glyphs_.size()); }
  int AtlasSize() const { return size_; }

 private:
  Glyph Rasterise(char32_t codepoint);
  bool Place(int width, int height, int& x, int& y);
  void Grow();

  std::vector<unsigned char> fontData_;
  std::unique_ptr<stbtt_fontinfo> info_;
  bool loaded_ = false;
  float scale_ = 1, ascent_ = 0, descent_ = 0, lineHeight_ = 0;

  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<std::uint8_t> pixels_;
  int size_ = kStartSize;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool dirty_ = false;
  GLuint texture_ = 0;
  int textureSize_ = 0;
};

}  // namespace engine::gl
