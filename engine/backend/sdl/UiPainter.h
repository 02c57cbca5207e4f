#pragma once
// Draws flat things in screen pixels (origin bottom-left) in as few draw calls as the textures
// allow: rounded rectangles, soft shadows, images with fills, and text. Used for the UI canvases
// and for the player's overlay.
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/FontAtlas.h"
#include "engine/backend/sdl/Gl.h"
#include "engine/backend/sdl/OneTimeSetup.h"
#include "engine/backend/sdl/ShaderProgram.h"
#include "engine/backend/sdl/TextLayout.h"

#include <future>
#include <string>
#include <vector>

namespace engine::gl {

enum class QuadFill { None, Horizontal, Vertical, Radial360 };

struct QuadStyle {
  Color color = Color::White();
  float cornerRadius = 0;
  float softness = 0;  // pixels of blur at the edge; large values make drop shadows
  GLuint texture = 0;  // 0: plain colour
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 at the top of the rectangle
  QuadFill fill = QuadFill::None;
  float fillAmount = 1;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
                       // radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  float rotation = 0;     // degrees counter-clockwise about `pivot`
  Vector2 pivot{0.0f};    // screen pixels
};

// How a block of text is drawn: its colour, thickened (bold, outline) or thinned by
// `edgeShift` screen pixels, moved by `offset` (shadows) and turned about `pivot`.
struct TextLook {
  Color color = Color::White();
  float edgeShift = 0;
  Vector2 offset{0.0f};
  float rotation = 0;
  Vector2 pivot{0.0f};
};

class UiPainter : public OverlayPainter {
 public:
  UiPainter() = default;
  ~UiPainter() override;
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // Makes the buffers and starts reading the font on a worker thread (the CJK font is
  // megabytes), which goes on to rasterise the Latin glyphs. The shader is compiled when
  // something is first drawn, unless Prepare did it before; the font is waited for when text is
  // first laid out. A missing font is logged once and only text goes missing.
  bool Init(std::string& error);
  bool Prepare(std::string& error);
  FontAtlas& Font();

  // The drawing area is `screenWidth` x `screenHeight` screen pixels over the bound target.
  void Begin(float screenWidth, float screenHeight);
  void DrawQuad(const Rect& rect, const QuadStyle& style);
  void DrawTextBlock(const TextBlock& block, const TextLook& look);
  void End();

  void FillRoundedRect(const Rect& rect, const Color& color, float cornerRadius) override;
  void DrawText(std::string_view utf8, const Rect& rect, float pixelSize, const Color& color, Align align) override;

  int DrawCallsLastFrame() const { return drawCalls_; }
  int GlyphsLastFrame() const { return glyphs_; }

 private:
  struct Vertex {
    float x, y, u, v, localX, localY;
    float halfWidth, halfHeight, radius, softness;
    float mode, radialAmount, radialStart, radialDirection;
    std::uint8_t rgba[4];
  };
  static constexpr GLuint kAtlasBatch = ~0u;  // the font atlas, bound when its batch is drawn
  void UseTexture(GLuint texture);
  // `edgeShift` moves a text glyph's edge, in distance units.
  void Push(const Rect& geometry, const Rect& shape, const QuadStyle& style, float mode, float edgeShift = 0);
  void Flush();
  bool BuildProgram(std::string& error);

  OneTimeSetup setup_;
  ShaderProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  std::vector<Vertex> vertices_;
  GLuint batchTexture_ = 0;
  float screenWidth_ = 1, screenHeight_ = 1;
  FontAtlas font_;
  // What went wrong finding or reading the font (empty when it loaded); declared after the
  // atlas it fills, so that it is waited for before the atlas goes.
  std::future<std::string> fontLoading_;
  int drawCalls_ = 0, callsThisFrame_ = 0;
  int glyphs_ = 0, glyphsThisFrame_ = 0;
};

}  // namespace engine::gl
