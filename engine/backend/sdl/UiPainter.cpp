/*
 * Collects quads as vertices on the CPU and draws them in batches that share one texture. DrawQuad
 * and DrawTextBlock pick the texture through UseTexture and add four vertices per quad through
 * Push; Flush uploads and draws them when the texture changes, the batch is full or the frame
 * ends. Init must run first, and drawing belongs between Begin and End. Quads appear in the order
 * they were added, later ones on top. The font is filled by a worker thread, so the atlas may only
 * be reached through Font().
 */
#include "engine/backend/sdl/UiPainter.h"

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/UiShader.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::gl {
namespace {

constexpr int kMaxQuads = 4096;  // per draw call; a full batch flushes early

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128, not 127.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

UiPainter::~UiPainter() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (white_) glDeleteTextures(1, &white_);
}

bool UiPainter::BuildProgram(std::string& error) {
  if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment, error)) return false;
  program_.Use();
  // The sampler stays set in the program object, so Flush only has to bind its texture to unit 0.
  program_.Set("uTexture", 0);
  return true;
}

bool UiPainter::Prepare(std::string& error) {
  return setup_.Run(error, [this](std::string& failure) { return BuildProgram(failure); });
}

FontAtlas& UiPainter::Font() {
  // get() blocks until the worker is done and leaves the future invalid, so later calls skip this
  // branch and the error is logged a single time.
  if (fontLoading_.valid()) {
    // The game stays playable without text, but the player has to be told why it is missing.
    if (const std::string error = fontLoading_.get(); !error.empty()) Log::Error("{}", error);
  }
  return font_;
}

bool UiPainter::Init(std::string&) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Reserves room for a full batch without data; Flush overwrites it from the start each time.
  glBufferData(GL_ARRAY_BUFFER, sizeof(Vertex) * 4 * kMaxQuads, nullptr, GL_DYNAMIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  auto attribute = [&](GLuint index, GLint count, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  };
  // The indices match the layout locations in kUiVertex. The four-float attributes read
  // neighbouring fields as one vec4, so the order of the fields in Vertex matters.
  attribute(0, 2, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, u));
  attribute(2, 2, offsetof(Vertex, localX));
  attribute(3, 4, offsetof(Vertex, halfWidth));
  attribute(4, 4, offsetof(Vertex, mode));
  glEnableVertexAttribArray(5);
  // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, rgba)));

  std::vector<std::uint32_t> indices;
  indices.reserve(kMaxQuads * 6);
  for (std::uint32_t q = 0; q < kMaxQuads; ++q) {
    // Two triangles per quad over its four corners: quad 1 gets 4, 5, 6 and 4, 6, 7. The pattern
    // never changes, so the buffer is filled once.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
  }
  glGenBuffers(1, &ibo_);
  // The vertex array records this binding, so it must be bound here and released only afterwards.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);

  // The shader multiplies by the texture, so a white texel lets plain colours through unchanged
  // and they need no shader of their own.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and this texture has none.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // Only the atlas is touched on the worker, and nothing here reads it before Font() waits.
  fontLoading_ = std::async(std::launch::async, [this] {
    std::string error;
    const auto file = FindCjkFont(FontFolders(), error);
    // The returned text is what Font() logs; an empty one means the font loaded.
    if (file.empty() || !font_.Load(file, error)) return error;
    // Rasterising a distance glyph is dear enough that the first screens of text would each pay
    // milliseconds for theirs: the Latin ones are made here meanwhile.
    for (char32_t latin = U' '; latin <= U'~'; ++latin) font_.Get(latin);
    return error;
  });
  return true;
}

void UiPainter::Begin(float screenWidth, float screenHeight) {
  // The vertex shader divides by the screen size, so it must not be zero.
  screenWidth_ = std::max(screenWidth, 1.0f);
  screenHeight_ = std::max(screenHeight, 1.0f);
  vertices_.clear();
  batchTexture_ = white_;
  callsThisFrame_ = 0;
  glyphsThisFrame_ = 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that coverage is not multiplied by itself: a
  // half-transparent quad on an empty target leaves alpha 0.5 rather than 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiPainter::End() {
  Flush();
  // The public counters change only here, so during a frame they still show the last finished one.
  drawCalls_ = callsThisFrame_;
  glyphs_ = glyphsThisFrame_;
  glDisable(GL_BLEND);
}

void UiPainter::UseTexture(GLuint texture) {
  if (texture == 0) texture = white_;
  if (texture != batchTexture_) {
    // Pending quads have to go out first, because Flush binds whatever batchTexture_ holds.
    Flush();
    batchTexture_ = texture;
  }
  // Leaves room for at least one quad, which Push relies on as it does not check.
  if (vertices_.size() >= static_cast<size_t>(kMaxQuads) * 4) Flush();
}

void UiPainter::Flush() {
  if (vertices_.empty()) return;
  if (!setup_.Ensure([this](std::string& failure) { return BuildProgram(failure); })) {
    // Without a shader the quads are dropped; kept, they would pile up past the size of the vertex
    // buffer.
    vertices_.clear();
    return;
  }
  program_.Use();
  program_.Set("uScreenSize", Vector2(screenWidth_, screenHeight_));
  glActiveTexture(GL_TEXTURE0);
  if (batchTexture_ == kAtlasBatch) {
    Font().Bind();
  } else {
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
  // Four vertices become six indices: 3 quads are 12 vertices and 18 indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  vertices_.clear();
  ++callsThisFrame_;
}

// `geometry` is the quad drawn, `shape` the rounded rectangle whose edge it shows.
void UiPainter::Push(const Rect& geometry, const Rect& shape, const QuadStyle& style, float mode, float edgeShift) {
  const float centerX = shape.x + shape.width * 0.5f, centerY = shape.y + shape.height * 0.5f;
  const float halfWidth = shape.width * 0.5f, halfHeight = shape.height * 0.5f;
  // Limited to half the shorter side: a 100 x 40 shape asking for radius 30 gets 20.
  const float radius = std::clamp(style.cornerRadius, 0.0f, std::min(halfWidth, halfHeight));
  // One vertex field serves both modes: the edge shift for text, the swept fraction for shapes,
  // where -1 turns the radial fill off.
  float radialAmount = mode > 0.5f ? edgeShift : -1.0f, radialStart = 0;
  if (style.fill == QuadFill::Radial360 && mode < 0.5f) {
    radialAmount = std::clamp(style.fillAmount, 0.0f, 1.0f);
    // Origins bottom, right, top, left as angles clockwise from the top.
    constexpr float kStarts[] = {Mathf::PI, Mathf::PI * 0.5f, 0.0f, Mathf::PI * 1.5f};
    radialStart = kStarts[std::clamp(style.fillOrigin, 0, 3)];
  }
  const std::uint8_t rgba[4] = {ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b),
                                ToByte(style.color.a)};
  const float angle = style.rotation * Mathf::Deg2Rad;
  const float cosine = std::cos(angle), sine = std::sin(angle);
  // Texture coordinates follow the geometry, so a shrunk fill shows the matching part; the
  // rounded shape is measured before the turn, so it turns with the quad.
  auto vertex = [&](float x, float y) {
    const float tx = shape.width > 0 ? (x - shape.x) / shape.width : 0;
    // Measured down from the top edge because v0 belongs to the top.
    const float ty = shape.height > 0 ? (shape.y + shape.height - y) / shape.height : 0;
    float px = x, py = y;
    if (angle != 0) {
      const float dx = x - style.pivot.x, dy = y - style.pivot.y;
      px = style.pivot.x + dx * cosine - dy * sine;
      py = style.pivot.y + dx * sine + dy * cosine;
    }
    Vertex v{px, py, style.u0 + (style.u1 - style.u0) * tx, style.v0 + (style.v1 - style.v0) * ty,
             x - centerX, y - centerY, halfWidth, halfHeight, radius, style.softness,
             mode, radialAmount, radialStart, style.fillClockwise ? 1.0f : -1.0f, {rgba[0], rgba[1], rgba[2], rgba[3]}};
    vertices_.push_back(v);
  };
  const float left = geometry.x, right = geometry.x + geometry.width;
  const float bottom = geometry.y, top = geometry.y + geometry.height;
  // Bottom-left, bottom-right, top-right, top-left: the corner order the index buffer is built
  // for.
  vertex(left, bottom);
  vertex(right, bottom);
  vertex(right, top);
  vertex(left, top);
}

void UiPainter::DrawQuad(const Rect& rect, const QuadStyle& style) {
  // Nothing visible to draw, so no batch is broken for it.
  if (style.color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
  Rect geometry = rect;
  if (style.fill == QuadFill::Horizontal || style.fill == QuadFill::Vertical) {
    const float amount = std::clamp(style.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (style.fill == QuadFill::Horizontal) {
      geometry.width = rect.width * amount;
      // Origin 1 keeps the right edge fixed: a quarter of a 200 wide rectangle is 50 wide and
      // starts 150 further right.
      if (style.fillOrigin == 1) geometry.x = rect.x + rect.width - geometry.width;
    } else {
      geometry.height = rect.height * amount;
      if (style.fillOrigin == 1) geometry.y = rect.y + rect.height - geometry.height;
    }
  }
  if (style.softness > 0 && style.texture == 0) {
    // The shader centres the blur on the edge, so half of it falls outside: softness 8 needs 4
    // more pixels on each side. The shape passed to Push stays the original rectangle.
    const float margin = style.softness * 0.5f;
    geometry = {geometry.x - margin, geometry.y - margin, geometry.width + 2 * margin, geometry.height + 2 * margin};
  }
  UseTexture(style.texture);
  Push(geometry, rect, style, 0.0f);
}

void UiPainter::DrawTextBlock(const TextBlock& block, const TextLook& look) {
  if (!Font().IsLoaded() || block.glyphs.empty() || look.color.a <= 0) return;
  UseTexture(kAtlasBatch);
  QuadStyle style;
  style.color = look.color;
  style.rotation = look.rotation;
  // The pivot moves with the offset, so a shadow turns like its text and stays displaced by the
  // same screen distance.
  style.pivot = look.pivot + look.offset;
  const float shift = FontAtlas::EdgeShift(look.edgeShift, block.pixelSize);
  glyphsThisFrame_ += static_cast<int>(block.glyphs.size());
  for (const PlacedGlyph& glyph : block.glyphs) {
    style.u0 = glyph.u0;
    style.v0 = glyph.v0;
    style.u1 = glyph.u1;
    style.v1 = glyph.v1;
    // UseTexture made sure of room for one quad only, and a long block can fill the batch midway.
    // The texture stays selected across the flush.
    if (vertices_.size() >= static_cast<size_t>(kMaxQuads) * 4) Flush();
    const Rect quad{glyph.quad.x + look.offset.x, glyph.quad.y + look.offset.y, glyph.quad.width, glyph.quad.height};
    Push(quad, quad, style, 1.0f, shift);
  }
}

void UiPainter::FillRoundedRect(const Rect& rect, const Color& color, float cornerRadius) {
  QuadStyle style;
  style.color = color;
  style.cornerRadius = cornerRadius;
  DrawQuad(rect, style);
}

void UiPainter::DrawText(std::string_view utf8, const Rect& rect, float pixelSize, const Color& color, Align align) {
  TextStyle style;
  style.pixelSize = pixelSize;
  style.horizontal = align == Align::Left     ? HorizontalAlign::Left
                     : align == Align::Center ? HorizontalAlign::Center
                                              : HorizontalAlign::Right;
  style.vertical = VerticalAlign::Middle;
  // Only newlines start a new line here; longer text runs past the rectangle.
  style.wrap = false;
  TextLook look;
  look.color = color;
  DrawTextBlock(LayoutText(Font(), utf8, style, rect), look);
}

}  // namespace engine::gl
