#pragma once
// Generated surface patterns for the kitchen: planks, tiles, checks, stripes, dots and marble,
// each a small texture that covers one whole surface.
#include "engine/math/Math.h"

#include <memory>

namespace engine {
class Texture;
}  // namespace engine

namespace content::kitchen {

enum class Pattern {
  Plain,
  Planks,   // `repeats` boards across, with a seam between them and a staggered butt joint
  Tiles,    // `repeats` square tiles across, `b` the grout
  Checker,  // `repeats` squares across, alternating `a` and `b`
  Stripes,  // `repeats` pairs of vertical stripes
  Dots,     // `repeats` dots across on a staggered grid
  Marble,   // soft veins of `b` over `a`
};

struct Surface {
  Pattern pattern = Pattern::Plain;
  engine::Color a = engine::Color::White();
  engine::Color b = engine::Color::White();
  int repeats = 8;
  // Height over width of the surface, so tiles and dots stay round and square.
  float aspect = 1.0f;
};

struct PatternSize {
  int width, height;
};
// Enough texels for the surface's seams and grout to show.
PatternSize PatternTextureSize(const Surface& surface);
// Paints the surface's pattern over the whole texture (of PatternTextureSize).
void PaintPattern(const Surface& surface, engine::Texture& texture);
// The pattern's texture, shared by every surface that looks the same, so it must not be edited.
// Null for a plain surface, which is just its colour `a`.
std::shared_ptr<engine::Texture> PatternTexture(const Surface& surface);

}  // namespace content::kitchen
