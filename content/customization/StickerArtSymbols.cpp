// The plant, rainbow, music-player, rainbow-pride and valentine stickers.
#include "content/customization/StickerArtDrawings.h"

#include <cmath>
#include <vector>

namespace content::sticker_art {
namespace {

// Topmost or outermost colour first. Pride counts on exactly six entries: its flag compares with 6
// and its balloon reads index 5, so a change of length has to be made there too.
const std::vector<Color> kRainbow = {Rgb(0xE53935), Rgb(0xFB8C00), Rgb(0xFDD835),
                                     Rgb(0x43A047), Rgb(0x1E88E5), Rgb(0x8E24AA)};

// Horizontal bands of the colours, top to bottom, inside the shape.
void Bands(StickerArtCanvas& c, const StickerArtCanvas::Shape& shape, const std::vector<Color>& colours, float top,
           float bottom) {
  // top must lie above bottom. Six colours from 0.8 to 0.14 give a step of 0.11, so the second
  // band runs from 0.69 to 0.58.
  const float step = (top - bottom) / colours.size();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // The first band reaches up to 2 and the last down to -1, so parts of the shape outside top
    // and bottom still get a colour.
    const float hi = i == 0 ? 2.0f : top - step * i, lo = i + 1 == colours.size() ? -1.0f : top - step * (i + 1);
    c.FillClipped(shape, [hi, lo](Vec p) { return std::max(p.y - hi, lo - p.y); }, colours[i]);
  }
}

void Cloud(StickerArtCanvas& c, Vec at, float size) {
  c.Circle(at + Vec{-size * 0.6f, 0}, size * 0.55f, kWhite);
  c.Circle(at + Vec{size * 0.6f, 0}, size * 0.55f, kWhite);
  c.Circle(at + Vec{0, size * 0.35f}, size * 0.7f, kWhite);
  // The slab ends at -0.2 - 0.35 = -0.55 of the size, level with the bottom of the side circles,
  // which gives the cloud a flat base.
  c.RoundRect(at + Vec{0, -size * 0.2f}, {size * 1.1f, size * 0.35f}, size * 0.3f, 0, kWhite);
}

}  // namespace

void Cactus(StickerArtCanvas& c) {
  const Color green = Rgb(0x43A047), light = Rgb(0x66BB6A);
  c.Capsule({0.5f, 0.3f}, {0.5f, 0.82f}, 0.2f, green);
  c.Polyline({{0.42f, 0.52f}, {0.26f, 0.52f}, {0.26f, 0.72f}}, 0.11f, green);
  c.Polyline({{0.58f, 0.46f}, {0.74f, 0.46f}, {0.74f, 0.62f}}, 0.11f, green);
  c.Capsule({0.5f, 0.34f}, {0.5f, 0.82f}, 0.05f, light);
  for (Vec spine : {Vec{0.44f, 0.7f}, Vec{0.56f, 0.6f}, Vec{0.45f, 0.48f}, Vec{0.27f, 0.66f}, Vec{0.73f, 0.56f}}) {
    c.Capsule(spine, spine + Vec{0.02f, 0.02f}, 0.01f, Rgb(0xFFF8E1));
  }
  c.Circle({0.5f, 0.91f}, 0.05f, Rgb(0xFF6FA8));
  c.Circle({0.5f, 0.91f}, 0.02f, Rgb(0xFFE066));
  // The pot is painted after the trunk to cover its rounded lower end.
  c.Polygon({{0.3f, 0.3f}, {0.7f, 0.3f}, {0.64f, 0.06f}, {0.36f, 0.06f}}, Rgb(0xD9713C));
  c.RoundRect({0.5f, 0.3f}, {0.23f, 0.05f}, 0.02f, 0, Rgb(0xE98A52));
}

void Rainbow(StickerArtCanvas& c) {
  // Radii shrink by 0.05 from 0.4 to 0.15, and the stroke of 0.052 is a little wider than that
  // step, so no gap opens between the bands. The clouds follow last, over the feet of the outer
  // bands.
  for (std::size_t i = 0; i < kRainbow.size(); ++i) c.Arc({0.5f, 0.3f}, 0.4f - i * 0.05f, 0.052f, 0, 180, kRainbow[i]);
  Cloud(c, {0.15f, 0.28f}, 0.09f);
  Cloud(c, {0.85f, 0.28f}, 0.09f);
}

void MusicPlayer(StickerArtCanvas& c) {
  // A pocket music player: the screen above a click wheel, earbud cable out of the top.
  c.Polyline({{0.42f, 0.9f}, {0.42f, 0.97f}, {0.25f, 0.97f}}, 0.02f, kWhite);
  c.Polyline({{0.42f, 0.9f}, {0.42f, 0.97f}, {0.62f, 0.97f}}, 0.02f, Rgb(0xDDDDDD));
  c.RoundRect({0.5f, 0.5f}, {0.24f, 0.4f}, 0.07f, 0, Rgb(0xB0BEC5));
  c.RoundRect({0.5f, 0.5f}, {0.225f, 0.385f}, 0.06f, 0, Rgb(0xECEFF1));
  c.RoundRect({0.5f, 0.7f}, {0.17f, 0.13f}, 0.02f, 0, Rgb(0x263238));
  c.RoundRect({0.5f, 0.74f}, {0.13f, 0.02f}, 0.01f, 0, Rgb(0x4FC3F7));
  c.RoundRect({0.46f, 0.67f}, {0.09f, 0.015f}, 0.01f, 0, Rgb(0x80DEEA));
  c.Circle({0.5f, 0.32f}, 0.15f, Rgb(0xCFD8DC));
  c.Circle({0.5f, 0.32f}, 0.055f, Rgb(0xECEFF1));
  for (Vec mark : {Vec{0.5f, 0.43f}, Vec{0.5f, 0.21f}}) c.Circle(mark, 0.012f, Rgb(0x78909C));
  c.Polygon({{0.39f, 0.34f}, {0.39f, 0.3f}, {0.37f, 0.32f}}, Rgb(0x78909C));
  c.Polygon({{0.61f, 0.34f}, {0.61f, 0.3f}, {0.63f, 0.32f}}, Rgb(0x78909C));
  // A note floating off it.
  c.Circle({0.84f, 0.64f}, 0.04f, Rgb(0xFF4F9A));
  c.Capsule({0.875f, 0.64f}, {0.875f, 0.82f}, 0.016f, Rgb(0xFF4F9A));
  c.Capsule({0.875f, 0.82f}, {0.93f, 0.78f}, 0.016f, Rgb(0xFF4F9A));
}

void Pride(StickerArtCanvas& c, int which) {
  // A number without its own case gets the ribbon.
  switch (which) {
    case 1: Bands(c, StickerArtCanvas::HeartShape({0.5f, 0.5f}, 0.46f), kRainbow, 0.8f, 0.14f); break;
    case 2: {  // a waving rainbow flag on a pole
      c.Capsule({0.14f, 0.1f}, {0.14f, 0.9f}, 0.035f, Rgb(0x8D6E63));
      c.Circle({0.14f, 0.9f}, 0.035f, Rgb(0xFFD54F));
      const auto flag = [](Vec p) {
        const float wave = 0.03f * std::sin((p.x - 0.16f) * 9.0f);
        // The largest of four edge distances makes a box from x = 0.16 to 0.9 whose top and bottom
        // shift together by up to 0.03. The wave is zero at the pole, x = 0.16.
        return std::max({0.16f - p.x, p.x - 0.9f, p.y - (0.84f + wave), (0.42f + wave) - p.y});
      };
      for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        const float top = 0.84f - i * 0.07f, bottom = top - 0.07f;
        c.FillClipped(flag, [top, bottom, i](Vec p) {
          // Has to be the same wave as in the flag shape, or the stripes would drift from the
          // outline.
          const float wave = 0.03f * std::sin((p.x - 0.16f) * 9.0f);
          // -1 counts as inside, so the first stripe has no upper limit and the last no lower one;
          // the flag shape cuts them.
          return std::max(i == 0 ? -1.0f : p.y - (top + wave), i + 1 == 6 ? -1.0f : (bottom + wave) - p.y);
        }, kRainbow[i]);
      }
      break;
    }
    case 3: Bands(c, StickerArtCanvas::StarShape({0.5f, 0.48f}, 0.42f, 0.19f, 5, 0), kRainbow, 0.86f, 0.16f); break;
    case 4: {  // a round badge: rainbow rings around a heart
      // Full discs from large to small: each covers the middle of the one before and leaves a ring
      // of 0.045. The last has radius 0.195, so the white disc leaves 0.035 of it.
      for (std::size_t i = 0; i < kRainbow.size(); ++i) c.Circle({0.5f, 0.5f}, 0.42f - i * 0.045f, kRainbow[i]);
      c.Circle({0.5f, 0.5f}, 0.16f, kWhite);
      c.Heart({0.5f, 0.5f}, 0.16f, Rgb(0xE53935));
      break;
    }
    case 5:
      Bands(c, StickerArtCanvas::HeartShape({0.5f, 0.5f}, 0.46f),
            {Rgb(0x5BCEFA), Rgb(0xF5A9B8), Rgb(0xFFFFFF), Rgb(0xF5A9B8), Rgb(0x5BCEFA)}, 0.8f, 0.14f);
      break;
    case 6:
      // Listing a colour twice makes its band twice as wide: with a step of 0.132, the pink ends
      // at 0.536 and the purple at 0.404.
      Bands(c, StickerArtCanvas::HeartShape({0.5f, 0.5f}, 0.46f), {Rgb(0xD60270), Rgb(0xD60270), Rgb(0x9B4F96), Rgb(0x0038A8), Rgb(0x0038A8)},
            0.8f, 0.14f);
      break;
    case 7: {  // a rainbow balloon on a string
      c.Polyline({{0.5f, 0.3f}, {0.46f, 0.2f}, {0.54f, 0.12f}, {0.5f, 0.04f}}, 0.014f, Rgb(0x9E9E9E));
      // The tip at 0.33 reaches into the balloon, whose bottom is at 0.3, and the colour is that
      // of its lowest band, so the two blend.
      c.Polygon({{0.46f, 0.28f}, {0.54f, 0.28f}, {0.5f, 0.33f}}, kRainbow[5]);
      Bands(c, StickerArtCanvas::EllipseShape({0.5f, 0.6f}, {0.26f, 0.3f}, 0), kRainbow, 0.9f, 0.3f);
      c.Ellipse({0.4f, 0.72f}, {0.04f, 0.08f}, -20, Rgb(0xFFFFFF, 0.55f));
      break;
    }
    default: {  // an awareness ribbon in rainbow stripes
      const auto ribbon = [](Vec p) {
        // Dividing by the radii turns the ellipse into a unit circle; times 0.16 brings the result
        // back to roughly canvas units, and 0.05 is half the band's width.
        const float loop = std::abs(glm::length((p - Vec{0.5f, 0.66f}) / Vec{0.16f, 0.22f}) - 1.0f) * 0.16f - 0.05f;
        const Vec q = p - Vec{0.5f, 0.44f};
        // (0.8, 0.6) has length 1, so this is the distance to a slanted line. Both legs cross at
        // (0.5, 0.44), the lowest point of the ellipse.
        const float legA = std::abs(q.x * 0.8f + q.y * 0.6f) - 0.05f;
        const float legB = std::abs(q.x * 0.8f - q.y * 0.6f) - 0.05f;
        // min() joins the two legs, and max() cuts them to y between 0.1 and 0.5.
        const float legs = std::max(std::min(legA, legB), std::max(p.y - 0.5f, 0.1f - p.y));
        return std::min(loop, legs);
      };
      Bands(c, ribbon, kRainbow, 0.88f, 0.1f);
      break;
    }
  }
}

void Valentine(StickerArtCanvas& c, int which) {
  switch (which) {
    case 1:
      c.Heart({0.5f, 0.48f}, 0.48f, Rgb(0xE0234E));
      c.Ellipse({0.36f, 0.62f}, {0.06f, 0.035f}, 40, Rgb(0xFFFFFF, 0.6f));
      break;
    case 2:
      c.Heart({0.36f, 0.56f}, 0.34f, Rgb(0xFF7FA0));
      c.Heart({0.62f, 0.4f}, 0.36f, Rgb(0xE0234E));
      // An arrow through both.
      c.Capsule({0.12f, 0.74f}, {0.88f, 0.22f}, 0.022f, Rgb(0xC8963E));
      c.Polygon({{0.9f, 0.2f}, {0.8f, 0.22f}, {0.86f, 0.3f}}, Rgb(0x8D6E63));
      c.Polygon({{0.12f, 0.74f}, {0.08f, 0.86f}, {0.18f, 0.8f}}, Rgb(0xFFFFFF));
      break;
    default: {  // a love letter sealed with a heart
      c.RoundRect({0.5f, 0.45f}, {0.38f, 0.26f}, 0.03f, 0, Rgb(0xFFE0E6));
      c.Polygon({{0.13f, 0.7f}, {0.87f, 0.7f}, {0.5f, 0.4f}}, Rgb(0xFFC2CF));
      c.Polyline({{0.13f, 0.7f}, {0.5f, 0.4f}, {0.87f, 0.7f}}, 0.015f, Rgb(0xE57391));
      c.Polyline({{0.13f, 0.2f}, {0.4f, 0.42f}}, 0.012f, Rgb(0xE57391));
      c.Polyline({{0.87f, 0.2f}, {0.6f, 0.42f}}, 0.012f, Rgb(0xE57391));
      // The seal comes last, so it covers the tip of the flap at 0.4.
      c.Heart({0.5f, 0.42f}, 0.16f, Rgb(0xE0234E));
      break;
    }
  }
}

}  // namespace content::sticker_art
