/*
 * Paints shapes given as signed distance functions into a buffer of float colours, then writes
 * that buffer to a texture with a white card behind it. The named shapes build a distance function
 * and a bound on its extent, and pass both through FillAround or FillAlong to FillWithin, which
 * turns distance into coverage and calls Blend for each touched pixel. Later calls paint over
 * earlier ones, so call order is depth order. Finish comes last and only reads the buffer.
 */
#include "content/customization/StickerArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using Vec = StickerArtCanvas::Vec;
constexpr float kDeg = engine::Mathf::Deg2Rad;

// Turns counter-clockwise, as y points up: (1, 0) by 90 degrees becomes (0, 1). The shape
// functions pass the negative angle to bring a point into the shape's own unturned frame.
Vec Turn(Vec p, float degrees) {
  const float c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Projects p onto the line and clamps to the ends, so beyond an end the distance is to that end
// point. A segment of zero length would divide by zero; t = 0 makes it count as the point a.
float SegmentDistance(Vec p, Vec a, Vec b) {
  const Vec ab = b - a;
  const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

engine::Vector3 Rgb(const StickerArtCanvas::Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

StickerArtCanvas::StickerArtCanvas(int size)
    : size_(size), pixels_(static_cast<std::size_t>(size) * size, Color::Clear()) {}

// Source-over blending with straight alpha. Half coverage of opaque red on a clear pixel stores
// pure red at alpha 0.5, so edges don't darken towards the clear colour. There is no bounds check:
// x and y must lie on the canvas, which FillWithin ensures by clamping its loops.
void StickerArtCanvas::Blend(int x, int y, Color color, float coverage) {
  Color& dest = pixels_[static_cast<std::size_t>(y) * size_ + x];
  const float a = color.a * coverage;
  const float outA = a + dest.a * (1 - a);
  // With both alphas zero the division below would be 0 / 0.
  if (outA <= 0) return;
  const engine::Vector3 rgb = (Rgb(color) * a + Rgb(dest) * dest.a * (1 - a)) / outA;
  dest = Color(rgb.x, rgb.y, rgb.z, outA);
}

void StickerArtCanvas::FillWithin(const Shape& shape, const Shape& clip, Color color, Vec from, Vec to) {
  // Smooth edges: a pixel is covered by how far its centre lies inside, over one pixel's width.
  const float pixel = 1.0f / size_;
  // Two pixels beyond the reach, so no pixel left out could have been touched by an edge.
  const auto first = [&](float unit) { return std::clamp(static_cast<int>(std::floor(unit * size_)) - 2, 0, size_); };
  // An exclusive end. On a 128 canvas, a box from 0.25 to 0.75 visits pixels 32 - 2 = 30 up to 96
  // + 2 - 1 = 97.
  const auto last = [&](float unit) { return std::clamp(static_cast<int>(std::ceil(unit * size_)) + 2, 0, size_); };
  for (int y = first(from.y), yEnd = last(to.y); y < yEnd; ++y) {
    for (int x = first(from.x), xEnd = last(to.x); x < xEnd; ++x) {
      const Vec p{(x + 0.5f) * pixel, (y + 0.5f) * pixel};
      float d = shape(p);
      // The larger of two signed distances is negative only where both are, which gives the
      // intersection. An empty clip function means no clipping.
      if (clip) d = std::max(d, clip(p));
      // A centre right on the edge gets 0.5; half a pixel inside gives 1 and half a pixel outside
      // gives 0.
      const float coverage = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, color, coverage);
    }
  }
}

// An arbitrary shape has no known extent, so the whole canvas is scanned; the named shapes below
// avoid that cost.
void StickerArtCanvas::FillClipped(const Shape& shape, const Shape& clip, Color color) {
  FillWithin(shape, clip, color, Vec(0.0f), Vec(1.0f));
}

void StickerArtCanvas::Fill(const Shape& shape, Color color) { FillClipped(shape, nullptr, color); }

void StickerArtCanvas::FillAround(const Shape& shape, Color color, Vec centre, float reach) {
  FillWithin(shape, nullptr, color, centre - Vec(reach), centre + Vec(reach));
}

void StickerArtCanvas::FillAlong(const Shape& shape, Color color, const std::vector<Vec>& points, float reach) {
  // Starts inside out so that the first point sets both corners. At least one point is needed for
  // the box to mean anything.
  Vec from(1e9f), to(-1e9f);
  for (const Vec& point : points) {
    from = glm::min(from, point);
    to = glm::max(to, point);
  }
  FillWithin(shape, nullptr, color, from - Vec(reach), to + Vec(reach));
}

StickerArtCanvas::Shape StickerArtCanvas::CircleShape(Vec centre, float radius) {
  return [=](Vec p) { return glm::length(p - centre) - radius; };
}

// Undoes the turn and divides by the radii, so the ellipse becomes a unit circle. Both radii must
// be non-zero.
StickerArtCanvas::Shape StickerArtCanvas::EllipseShape(Vec centre, Vec radii, float degrees) {
  return [=](Vec p) {
    const Vec q = Turn(p - centre, -degrees) / radii;
    // Scaled back by the smaller radius: close enough to a true distance for smooth edges.
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
  };
}

StickerArtCanvas::Shape StickerArtCanvas::RoundRectShape(Vec centre, Vec halfSize, float corner, float degrees) {
  return [=](Vec p) {
    // Measures from a core box smaller by the corner radius, then grows it back by that radius,
    // which rounds the corners. With half size (0.2, 0.1) and corner 0.05, the point (0.25, 0)
    // gives q = (0.1, -0.05) and distance 0.1 - 0.05 = 0.05. The corner should not exceed the
    // smaller half size.
    const Vec q = glm::abs(Turn(p - centre, -degrees)) - halfSize + Vec(corner);
    return glm::length(glm::max(q, Vec(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  };
}

StickerArtCanvas::Shape StickerArtCanvas::PolygonShape(std::vector<Vec> points) {
  return [points = std::move(points)](Vec p) {
    float distance = 1e9f;
    bool inside = false;
    // Starting j at the last point closes the outline, so callers don't repeat the first point.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vec a = points[j], b = points[i];
      distance = std::min(distance, SegmentDistance(p, a, b));
      // Counts the edges crossed by a ray going to the right; an odd count means inside, whichever
      // way the points wind. The strict comparison on one side counts a shared corner once and
      // skips level edges, so the division never meets a zero height.
      if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -distance : distance;
  };
}

StickerArtCanvas::Shape StickerArtCanvas::HeartShape(Vec centre, float size) {
  // Two circles over a turned square: the classic heart.
  const float r = size * 0.5f;
  const Shape left = CircleShape(centre + Vec(-r * 0.7071f, r * 0.35f), r);
  const Shape right = CircleShape(centre + Vec(r * 0.7071f, r * 0.35f), r);
  const Shape point = RoundRectShape(centre + Vec(0, -r * 0.35f), Vec(r * 1.0f), r * 0.12f, 45.0f);
  // The smallest distance gives the union of the three parts.
  return [=](Vec p) { return std::min({left(p), right(p), point(p)}); };
}

// Corners alternate between the two radii, starting at the top when degrees is 0. Five points make
// ten corners 36 degrees apart: 90 is outer, 126 is inner, and so on. Positive degrees turn the
// star counter-clockwise.
StickerArtCanvas::Shape StickerArtCanvas::StarShape(Vec centre, float outer, float inner, int points, float degrees) {
  std::vector<Vec> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = (90.0f + degrees + i * 180.0f / points) * kDeg;
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + Vec(std::cos(angle), std::sin(angle)) * r);
  }
  return PolygonShape(std::move(corners));
}

// The shapes below are filled only around where they lie: each one's distance grows at least as
// fast as the distance from its reach, so nothing beyond the reach is covered.
void StickerArtCanvas::Circle(Vec centre, float radius, Color color) {
  FillAround(CircleShape(centre, radius), color, centre, radius);
}

void StickerArtCanvas::Ellipse(Vec centre, Vec radii, float degrees, Color color) {
  // The ellipse's distance is scaled by its smaller radius, so it grows that much slower.
  const float longer = std::max(radii.x, radii.y), shorter = std::max(std::min(radii.x, radii.y), 1e-6f);
  // Coverage ends where the scaled distance is half a pixel, which lies farther out along the
  // longer axis. With radii 0.2 and 0.05 on 128 pixels, the extra is 0.5 / 128 * 4, or two whole
  // pixels.
  FillAround(EllipseShape(centre, radii, degrees), color, centre, longer + 0.5f / size_ * longer / shorter);
}

void StickerArtCanvas::RoundRect(Vec centre, Vec halfSize, float corner, float degrees, Color color) {
  // Half the diagonal encloses the rectangle at any angle.
  FillAround(RoundRectShape(centre, halfSize, corner, degrees), color, centre, glm::length(halfSize));
}

// The ends are round, so the stroke extends half its width past both points.
void StickerArtCanvas::Capsule(Vec from, Vec to, float width, Color color) {
  FillAlong([=](Vec p) { return SegmentDistance(p, from, to) - width * 0.5f; }, color, std::vector<Vec>{from, to},
            width * 0.5f);
}

void StickerArtCanvas::Polyline(const std::vector<Vec>& points, float width, Color color) {
  FillAlong(
      [points, width](Vec p) {
        float d = 1e9f;
        // Taking the nearest segment makes the stroke one shape, so a translucent colour doesn't
        // build up at the joints. A single point has no segment and draws nothing.
        for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return d - width * 0.5f;
      },
      color, points, width * 0.5f);
}

void StickerArtCanvas::Polygon(const std::vector<Vec>& points, Color color) {
  // A polygon never leaves the box around its corners, so no reach is needed; the two-pixel margin
  // takes the soft edge.
  FillAlong(PolygonShape(points), color, points, 0.0f);
}

void StickerArtCanvas::Ring(Vec centre, float radius, float width, Color color) {
  FillAround([=](Vec p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; }, color, centre,
             radius + width * 0.5f);
}

void StickerArtCanvas::Arc(Vec centre, float radius, float width, float fromDegrees, float toDegrees, Color color) {
  const float mid = (fromDegrees + toDegrees) * 0.5f * kDeg, half = (toDegrees - fromDegrees) * 0.5f * kDeg;
  // Never less than the ring's distance, so the ring's reach holds.
  FillAround(
      [=](Vec p) {
        const Vec q = p - centre;
        const float band = std::abs(glm::length(q) - radius) - width * 0.5f;
        // Outside the angular range, the distance to the nearer end of the band.
        float angle = std::atan2(q.y, q.x) - mid;
        // Brings the angle into the half turn either side of mid. For an arc from 200 to 340, mid
        // is 270; a point straight down has atan2 = -90, the difference is -360, and this makes it
        // 0, well inside the half range of 70.
        angle = std::remainder(angle, 2 * engine::Mathf::PI);
        if (std::abs(angle) <= half) return band;
        const float end = mid + (angle > 0 ? half : -half);
        const Vec a = centre + Vec(std::cos(end), std::sin(end)) * (radius - width * 0.5f);
        const Vec b = centre + Vec(std::cos(end), std::sin(end)) * (radius + width * 0.5f);
        return std::max(band, SegmentDistance(p, a, b));
      },
      color, centre, radius + width * 0.5f);
}

// With r as half the size, the lobes reach about 1.79 r and the tip about 1.71 r, both within the
// 2 r passed here.
void StickerArtCanvas::Heart(Vec centre, float size, Color color) {
  // Its lobes and point stay within a size of its centre.
  FillAround(HeartShape(centre, size), color, centre, size);
}

void StickerArtCanvas::Star(Vec centre, float outer, float inner, int points, float degrees, Color color) {
  FillAround(StarShape(centre, outer, inner, points, degrees), color, centre, std::max(outer, inner));
}

// The picture must have the canvas's size, as exactly that many pixels are written.
void StickerArtCanvas::Finish(engine::Texture& picture, float border) {
  // The border is the drawing's outline grown by `border`: each pixel takes the coverage of the
  // most covered drawn pixel within reach.
  const int reach = std::max(1, static_cast<int>(std::lround(border * size_)));
  // A table of weights by offset, computed once instead of taking a root per pixel pair. For reach
  // 4 it is 11 by 11: full weight up to distance 3.5, 0.5 at distance 4, and 0 from 4.5 on.
  const int span = 2 * reach + 3;
  std::vector<float> falloff(static_cast<std::size_t>(span) * span);
  for (int dy = -reach - 1; dy <= reach + 1; ++dy) {
    for (int dx = -reach - 1; dx <= reach + 1; ++dx) {
      falloff[static_cast<std::size_t>(dy + reach + 1) * span + (dx + reach + 1)] =
          std::clamp(reach + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
    }
  }
  // Which pixels have any drawn pixel within reach (counts over a sliding window, rows then
  // columns): the others stay bare without a search.
  const int window = reach + 1;
  std::vector<int> nearInRow(pixels_.size(), 0);
  for (int y = 0; y < size_; ++y) {
    int drawn = 0;
    const auto at = [&](int x) { return pixels_[static_cast<std::size_t>(y) * size_ + x].a > 0 ? 1 : 0; };
    for (int x = 0; x < std::min(window, size_); ++x) drawn += at(x);
    for (int x = 0; x < size_; ++x) {
      // When stored, the count covers x - window to x + window: the entering pixel is added
      // before, the leaving one removed after. The cost per pixel is therefore the same for any
      // border.
      if (x + window < size_) drawn += at(x + window);
      nearInRow[static_cast<std::size_t>(y) * size_ + x] = drawn;
      if (x - window >= 0) drawn -= at(x - window);
    }
  }
  std::vector<bool> near(pixels_.size(), false);
  for (int x = 0; x < size_; ++x) {
    int drawn = 0;
    // Counting rows that had a hit turns the two passes into a square test. The square contains
    // the whole round reach, so a pixel left unmarked can't belong to the card.
    const auto at = [&](int y) { return nearInRow[static_cast<std::size_t>(y) * size_ + x] > 0 ? 1 : 0; };
    for (int y = 0; y < std::min(window, size_); ++y) drawn += at(y);
    for (int y = 0; y < size_; ++y) {
      if (y + window < size_) drawn += at(y + window);
      near[static_cast<std::size_t>(y) * size_ + x] = drawn > 0;
      if (y - window >= 0) drawn -= at(y - window);
    }
  }
  std::vector<float> grown(pixels_.size(), 0.0f);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      if (!near[static_cast<std::size_t>(y) * size_ + x]) continue;
      // A fully covered pixel is as covered as the card can be.
      float best = pixels_[static_cast<std::size_t>(y) * size_ + x].a >= 1 ? 1.0f : 0.0f;
      for (int dy = -reach - 1; dy <= reach + 1 && best < 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= size_) continue;
        // Points at the middle of the table row, which makes negative dx valid.
        const float* row = &falloff[static_cast<std::size_t>(dy + reach + 1) * span + reach + 1];
        for (int dx = -reach - 1; dx <= reach + 1; ++dx) {
          const int xx = x + dx;
          if (xx < 0 || xx >= size_) continue;
          const float alpha = pixels_[static_cast<std::size_t>(yy) * size_ + xx].a;
          // The maximum, not a sum, so many faint neighbours don't add up to a solid card.
          if (alpha > 0) best = std::max(best, alpha * row[dx]);
        }
      }
      grown[static_cast<std::size_t>(y) * size_ + x] = best;
    }
  }
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * size_ + x;
      const Color art = pixels_[i];
      // White card under the art.
      const float cardA = grown[i];
      // Opaque art hides the card; art at alpha 0.25 over a full card gives an opaque pixel, a
      // quarter art and three quarters white.
      const float outA = art.a + cardA * (1 - art.a);
      const engine::Vector3 rgb =
          outA > 0 ? (Rgb(art) * art.a + engine::Vector3(1.0f) * cardA * (1 - art.a)) / outA : engine::Vector3(0.0f);
      picture.SetPixel(x, y, Color(rgb.x, rgb.y, rgb.z, outA));
    }
  }
  picture.Apply();
}

}  // namespace content
