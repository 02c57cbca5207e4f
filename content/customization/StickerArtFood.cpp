// The food stickers.
#include "content/customization/StickerArtDrawings.h"

#include <cmath>

namespace content::sticker_art {
namespace {
constexpr float kPi = 3.14159265f;
}

// Each call paints over the ones before it and y grows upward, so the stack is drawn from the
// bottom bun at 0.24 to the dome above 0.52. Reordering the calls changes what hides what.
void Burger(StickerArtCanvas& c) {
  const Color bun = Rgb(0xE8A04A), bunDark = Rgb(0xC97A2C);
  // Bottom bun, patty, cheese, lettuce, top bun with seeds: the stack everyone knows.
  c.RoundRect({0.5f, 0.24f}, {0.36f, 0.07f}, 0.06f, 0, bunDark);
  c.RoundRect({0.5f, 0.26f}, {0.35f, 0.06f}, 0.05f, 0, bun);
  c.RoundRect({0.5f, 0.37f}, {0.38f, 0.075f}, 0.07f, 0, Rgb(0x6B3A1F));
  c.Polygon({{0.12f, 0.45f}, {0.88f, 0.45f}, {0.8f, 0.37f}, {0.7f, 0.45f}, {0.6f, 0.36f}, {0.5f, 0.45f},
             {0.38f, 0.37f}, {0.3f, 0.45f}, {0.2f, 0.37f}},
            Rgb(0xFFCC1F));
  std::vector<Vec> wave;
  // The sine of quarter turns cycles through 0, 1, 0, -1, so the heights go 0.48, 0.50, 0.48,
  // 0.46. The last point lands at x = 0.12 + 16 * 0.0475 = 0.88, the right edge of the cheese.
  for (int i = 0; i <= 16; ++i) wave.push_back({0.12f + i * 0.0475f, 0.48f + 0.02f * std::sin(i * kPi / 2)});
  c.Polyline(wave, 0.06f, Rgb(0x5DBB3F));
  // The clip box starts at 0.7 - 0.18 = 0.52, the ellipse's centre, so just the upper half
  // remains: a dome with a flat base.
  c.FillClipped(StickerArtCanvas::EllipseShape({0.5f, 0.52f}, {0.38f, 0.3f}, 0),
                StickerArtCanvas::RoundRectShape({0.5f, 0.7f}, {0.4f, 0.18f}, 0.0f, 0), bun);
  for (Vec seed : {Vec{0.35f, 0.7f}, Vec{0.5f, 0.76f}, Vec{0.65f, 0.7f}, Vec{0.42f, 0.62f}, Vec{0.58f, 0.63f},
                   Vec{0.27f, 0.6f}, Vec{0.73f, 0.6f}}) {
    c.Ellipse(seed, {0.025f, 0.014f}, 20, Rgb(0xFFF3D6));
  }
}

void HotDog(StickerArtCanvas& c) {
  // A long bun seen from the side, the sausage peeking out at both ends, a zigzag of mustard.
  c.RoundRect({0.5f, 0.42f}, {0.38f, 0.11f}, 0.1f, 15, Rgb(0xD98B3A));
  c.Capsule({0.08f, 0.4f}, {0.9f, 0.62f}, 0.13f, Rgb(0xB8432F));
  c.Capsule({0.12f, 0.42f}, {0.86f, 0.62f}, 0.06f, Rgb(0xD35A41, 0.7f));
  c.RoundRect({0.5f, 0.38f}, {0.36f, 0.09f}, 0.09f, 15, Rgb(0xF0B060));
  std::vector<Vec> zigzag;
  for (int i = 0; i <= 10; ++i) {
    const float t = i / 10.0f;
    const Vec along = Vec{0.18f, 0.46f} + Vec{0.64f, 0.17f} * t;
    // The offset is nearly at right angles to the line from (0.18, 0.46) to (0.82, 0.63). Even and
    // odd points take opposite sides of it, about 0.036 away.
    zigzag.push_back(along + Vec{-0.02f, 0.07f} * (i % 2 == 0 ? 1.0f : -1.0f) * 0.5f);
  }
  c.Polyline(zigzag, 0.025f, Rgb(0xFFD21F));
}

void Popsicle(StickerArtCanvas& c) {
  c.RoundRect({0.5f, 0.18f}, {0.05f, 0.13f}, 0.05f, 0, Rgb(0xE2B47A));
  // Two-tone ice with a bite taken from its top corner.
  c.FillClipped(StickerArtCanvas::RoundRectShape({0.5f, 0.56f}, {0.2f, 0.3f}, 0.18f, 0),
                [](Vec p) { return -(glm::length(p - Vec{0.71f, 0.86f}) - 0.09f); }, Rgb(0xFF5C8A));
  // The same ice again, now limited to y below 0.48. Shapes are distance functions, negative
  // inside, so max() of two keeps their overlap and a negated circle keeps what lies outside it.
  c.FillClipped(StickerArtCanvas::RoundRectShape({0.5f, 0.56f}, {0.2f, 0.3f}, 0.18f, 0),
                [](Vec p) { return std::max(p.y - 0.48f, -(glm::length(p - Vec{0.71f, 0.86f}) - 0.09f)); },
                Rgb(0xFF9A3C));
  c.Ellipse({0.5f, 0.28f}, {0.06f, 0.04f}, 0, Rgb(0xFF9A3C));
  c.RoundRect({0.4f, 0.62f}, {0.03f, 0.16f}, 0.03f, 0, Rgb(0xFFFFFF, 0.45f));
}

void Pineapple(StickerArtCanvas& c) {
  for (float angle : {-40.0f, -15.0f, 0.0f, 15.0f, 40.0f}) {
    // Zero stands for straight up; -40 becomes 50 degrees and leans right. The leaf bases at 0.62
    // lie inside the body, which is painted later and hides them.
    const float a = (90 + angle) * kPi / 180;
    const Vec tip = Vec{0.5f, 0.6f} + Vec{std::cos(a), std::sin(a)} * 0.34f;
    c.Polygon({{0.44f, 0.62f}, {0.56f, 0.62f}, tip}, angle == 0 ? Rgb(0x3E9A3A) : Rgb(0x58B947));
  }
  const auto body = StickerArtCanvas::EllipseShape({0.5f, 0.4f}, {0.24f, 0.3f}, 0);
  c.Fill(body, Rgb(0xF5B82E));
  // The diamond pattern of the skin.
  for (int i = -4; i <= 4; ++i) {
    // Each i gives one slanted line, and the sign of the y term picks its direction. Inside the
    // ellipse the two offsets add up to 0.384 at most, so i = 4 (0.36) still touches the body and
    // i = 5 (0.45) would not.
    c.FillClipped([i](Vec p) { return std::abs((p.x - 0.5f) + (p.y - 0.4f) - i * 0.09f) - 0.008f; }, body, Rgb(0xC47F1A));
    c.FillClipped([i](Vec p) { return std::abs((p.x - 0.5f) - (p.y - 0.4f) - i * 0.09f) - 0.008f; }, body, Rgb(0xC47F1A));
  }
}

void Watermelon(StickerArtCanvas& c) {
  // A slice: green rind, white band, red flesh with black seeds, point down.
  const Vec centre{0.5f, 0.62f};
  auto slice = [centre](float radius) {
    // The second term cuts the circle off above its centre. All three slices share that flat edge,
    // so the rind and the white band show along the curve alone, 0.05 and 0.03 thick.
    return [centre, radius](Vec p) { return std::max(glm::length(p - centre) - radius, p.y - centre.y); };
  };
  c.Fill(slice(0.42f), Rgb(0x2F8F3A));
  c.Fill(slice(0.37f), Rgb(0xE9F5C9));
  c.Fill(slice(0.34f), Rgb(0xF0484E));
  for (Vec seed : {Vec{0.36f, 0.5f}, Vec{0.5f, 0.42f}, Vec{0.64f, 0.5f}, Vec{0.44f, 0.34f}, Vec{0.57f, 0.33f},
                   Vec{0.5f, 0.54f}}) {
    c.Ellipse(seed, {0.014f, 0.026f}, 0, Rgb(0x2A1A1A));
  }
}

void Avocado(StickerArtCanvas& c) {
  // A halved avocado: dark skin, pale flesh, round brown stone.
  auto pear = [](float grow) {
    const auto top = StickerArtCanvas::CircleShape({0.5f, 0.64f}, 0.17f + grow);
    const auto bottom = StickerArtCanvas::CircleShape({0.5f, 0.38f}, 0.26f + grow);
    return [=](Vec p) {
      // A smooth union, so the neck curves instead of pinching.
      const float a = top(p), b = bottom(p), k = 0.1f;
      // h is 1 where the top circle is nearer by 0.1 or more and 0 in the opposite case. Midway,
      // at a = b, it is 0.5 and the result drops 0.1 * 0.25 = 0.025 below either, which fills out
      // the waist.
      const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
      return b * (1 - h) + a * h - k * h * (1 - h);
    };
  };
  c.Fill(pear(0.0f), Rgb(0x3C6B2A));
  c.Fill(pear(-0.04f), Rgb(0xD5E88A));
  c.Fill(pear(-0.1f), Rgb(0xE9F2A8, 0.6f));
  c.Circle({0.5f, 0.37f}, 0.12f, Rgb(0x8A4E26));
  c.Circle({0.46f, 0.41f}, 0.035f, Rgb(0xB7743F));
}

void JuiceGlass(StickerArtCanvas& c) {
  const std::vector<Vec> glass{{0.28f, 0.78f}, {0.72f, 0.78f}, {0.66f, 0.14f}, {0.34f, 0.14f}};
  // The straw comes first, so the nearly opaque glass dims it and the juice hides its lower end.
  c.Capsule({0.56f, 0.6f}, {0.7f, 0.94f}, 0.045f, Rgb(0xFF4F7A));
  c.Polygon(glass, Rgb(0xDDF2FF, 0.9f));
  c.Polygon({{0.3f, 0.62f}, {0.7f, 0.62f}, {0.655f, 0.17f}, {0.345f, 0.17f}}, Rgb(0xFF9F1C));
  c.Ellipse({0.5f, 0.62f}, {0.2f, 0.025f}, 0, Rgb(0xFFC15E));
  c.Polyline(glass, 0.02f, Rgb(0x8FB8D6));
  // A slice of orange on the rim.
  c.Circle({0.28f, 0.78f}, 0.12f, Rgb(0xFF8A00));
  c.Circle({0.28f, 0.78f}, 0.095f, Rgb(0xFFC24D));
  for (int i = 0; i < 6; ++i) {
    const float a = i * kPi / 3;
    c.Capsule({0.28f, 0.78f}, Vec{0.28f, 0.78f} + Vec{std::cos(a), std::sin(a)} * 0.09f, 0.012f, Rgb(0xFFF0C8));
  }
  c.RoundRect({0.41f, 0.45f}, {0.025f, 0.14f}, 0.025f, -5, Rgb(0xFFFFFF, 0.5f));
}

void ConeIceCream(StickerArtCanvas& c) {
  const std::vector<Vec> cone{{0.3f, 0.52f}, {0.7f, 0.52f}, {0.5f, 0.07f}};
  const auto coneShape = StickerArtCanvas::PolygonShape(cone);
  c.Fill(coneShape, Rgb(0xDFA35A));
  for (int i = -3; i <= 3; ++i) {
    c.FillClipped([i](Vec p) { return std::abs((p.x - 0.5f) * 1.2f + (p.y - 0.3f) - i * 0.08f) - 0.008f; }, coneShape,
                  Rgb(0xA8702F));
    c.FillClipped([i](Vec p) { return std::abs((p.x - 0.5f) * 1.2f - (p.y - 0.3f) - i * 0.08f) - 0.008f; }, coneShape,
                  Rgb(0xA8702F));
  }
  c.Circle({0.5f, 0.6f}, 0.2f, Rgb(0xFFB3C8));
  c.Circle({0.5f, 0.78f}, 0.15f, Rgb(0xA7E3C4));
  // These drips run from 0.29 to 0.71 and cover the straight rim of the cone at 0.52.
  for (float x : {0.34f, 0.45f, 0.56f, 0.66f}) c.Circle({x, 0.51f}, 0.05f, Rgb(0xFFB3C8));
  c.Circle({0.55f, 0.93f}, 0.05f, Rgb(0xE01E3C));
  c.Capsule({0.56f, 0.96f}, {0.62f, 0.99f}, 0.012f, Rgb(0x3E7A2A));
}

void LollyPop(StickerArtCanvas& c) {
  c.RoundRect({0.5f, 0.22f}, {0.025f, 0.2f}, 0.02f, 0, Rgb(0xF2EDE4));
  const Vec centre{0.5f, 0.6f};
  c.Circle(centre, 0.3f, Rgb(0xFFE066));
  // A spiral stripe from the middle out.
  c.FillClipped(
      [centre](Vec p) {
        const Vec q = p - centre;
        const float r = glm::length(q), a = std::atan2(q.y, q.x);
        // Counts stripes outward along a ray: they lie 0.1 apart, and each radian moves them out
        // by 0.05.
        const float turns = (r - 0.05f * (a + kPi)) / 0.1f;
        // The distance to the nearest whole number, scaled back by 0.1, gives a stripe reaching
        // 0.022 to each side of its middle line.
        return (std::abs(turns - std::round(turns)) - 0.22f) * 0.1f;
      },
      StickerArtCanvas::CircleShape(centre, 0.3f), Rgb(0xFF4F9A));
  c.Ring(centre, 0.3f, 0.02f, Rgb(0xE0357E));
}

}  // namespace content::sticker_art
