#include "content/kitchen/KitchenPatterns.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

namespace content::kitchen {

namespace {

// Enough pixels per repeat for a seam or a grout line to show, and no more: the patterns are
// made while a day scene loads.
constexpr int kPixelsPerRepeat = 12;
constexpr int kMinWidth = 64;
constexpr int kMaxWidth = 256;

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

engine::Color Shade(engine::Color c, float factor) {
  return {std::min(1.0f, c.r * factor), std::min(1.0f, c.g * factor), std::min(1.0f, c.b * factor), 1.0f};
}

// A repeatable hash of a cell, for the small colour changes from board to board.
float CellNoise(int x, int y) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// u and v run over the whole surface in units of one repeat across.
engine::Color Sample(const Surface& s, float u, float v) {
  const float fu = u - std::floor(u), fv = v - std::floor(v);
  const int cu = static_cast<int>(std::floor(u)), cv = static_cast<int>(std::floor(v));
  switch (s.pattern) {
    case Pattern::Plain: return s.a;
    case Pattern::Planks: {
      // Boards run along v; every board has its butt joint at its own height.
      const float joint = CellNoise(cu, 7) * 3.0f;
      const int piece = static_cast<int>(std::floor((v + joint) / 3.0f));
      const float along = (v + joint) / 3.0f - static_cast<float>(piece);
      const bool seam = fu < 0.04f || along < 0.012f;
      const engine::Color board = Mix(s.a, s.b, CellNoise(cu, piece) * 0.8f);
      const float grain = 0.04f * std::sin(fu * 19.0f + v * 2.3f + CellNoise(cu, piece) * 6.0f);
      return seam ? Shade(s.b, 0.8f) : Shade(board, 1.0f + grain);
    }
    case Pattern::Tiles: {
      const bool grout = fu < 0.06f || fv < 0.06f;
      const float glaze = 1.0f + 0.06f * (1.0f - fu) * fv;
      return grout ? s.b : Shade(Mix(s.a, engine::Color::White(), CellNoise(cu, cv) * 0.15f), glaze);
    }
    case Pattern::Checker: return ((cu + cv) & 1) ? s.b : s.a;
    case Pattern::Stripes: return fu < 0.5f ? s.a : s.b;
    case Pattern::Dots: {
      const float shift = (cv & 1) ? 0.5f : 0.0f;
      const float du = u + shift - std::floor(u + shift) - 0.5f, dv = fv - 0.5f;
      return du * du + dv * dv < 0.045f ? s.b : s.a;
    }
    case Pattern::Marble: {
      const float wave = std::sin(u * 2.1f + 3.0f * std::sin(v * 1.3f) + 1.7f * std::sin(u * 0.7f + v * 2.9f));
      const float near = 1.0f - std::abs(wave);
      const float near2 = near * near, near4 = near2 * near2;
      const float vein = near4 * near4 * near;
      return Mix(s.a, s.b, vein * 0.85f);
    }
  }
  return s.a;
}

}  // namespace

PatternSize PatternTextureSize(const Surface& surface) {
  const int width = std::clamp(std::max(1, surface.repeats) * kPixelsPerRepeat, kMinWidth, kMaxWidth);
  return {width, std::clamp(static_cast<int>(std::lround(width * surface.aspect)), 16, 2 * kMaxWidth)};
}

void PaintPattern(const Surface& surface, engine::Texture& texture) {
  const int width = texture.GetWidth(), height = texture.GetHeight();
  const float repeats = static_cast<float>(std::max(1, surface.repeats));
  std::uint8_t* pixel = texture.MutablePixels().data();
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, pixel += 4) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * repeats;
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(width) * repeats;
      const engine::Color c = Sample(surface, u, v);
      pixel[0] = byte(c.r);
      pixel[1] = byte(c.g);
      pixel[2] = byte(c.b);
      pixel[3] = 255;
    }
  }
  texture.Apply();
}

std::shared_ptr<engine::Texture> PatternTexture(const Surface& surface) {
  if (surface.pattern == Pattern::Plain) return nullptr;
  // A pattern depends on nothing but its surface, and no one edits it, so every room and table
  // of every load shares one texture per surface; it is painted when first drawn, which a
  // headless run never does.
  using Key = std::tuple<Pattern, float, float, float, float, float, float, int, float>;
  static std::map<Key, std::shared_ptr<engine::Texture>> cache;
  const Key key{surface.pattern, surface.a.r, surface.a.g, surface.a.b, surface.b.r, surface.b.g, surface.b.b,
                surface.repeats, surface.aspect};
  std::shared_ptr<engine::Texture>& texture = cache[key];
  if (!texture) {
    const PatternSize size = PatternTextureSize(surface);
    texture = engine::Texture::Deferred(size.width, size.height,
                                        [surface](engine::Texture& canvas) { PaintPattern(surface, canvas); });
  }
  return texture;
}

}  // namespace content::kitchen
