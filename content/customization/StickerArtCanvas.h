#pragma once
// A small vector painter for the generated sticker pictures: filled shapes with smooth edges,
// drawn back to front onto a square RGBA texture in unit coordinates (0,0 bottom-left, 1,1
// top-right). Finish() gives the picture the white die-cut border every sticker has.
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <vector>

namespace content {

class StickerArtCanvas {
 public:
  using Vec = engine::Vector2;
  using Color = engine::Color;
  // Signed distance to a shape's edge in unit coordinates: negative inside.
  using Shape = std::function<float(Vec)>;

  explicit StickerArtCanvas(int size = 128);

  void Fill(const Shape& shape, Color color);
  // Fill, but only where `clip` is inside as well.
  void FillClipped(const Shape& shape, const Shape& clip, Color color);

  void Circle(Vec centre, float radius, Color color);
  void Ellipse(Vec centre, Vec radii, float degrees, Color color);
  void RoundRect(Vec centre, Vec halfSize, float corner, float degrees, Color color);
  void Capsule(Vec from, Vec to, float width, Color color);
  // A stroke through the points, `width` thick.
  void Polyline(const std::vector<Vec>& points, float width, Color color);
  void Polygon(const std::vector<Vec>& points, Color color);
  void Ring(Vec centre, float radius, float width, Color color);
  // The band between two radii, from `fromDegrees` to `toDegrees` counter-clockwise from +x.
  void Arc(Vec centre, float radius, float width, float fromDegrees, float toDegrees, Color color);
  void Heart(Vec centre, float size, Color color);
  void Star(Vec centre, float outer, float inner, int points, float degrees, Color color);

  // Shapes, for clipping and combining.
  static Shape CircleShape(Vec centre, float radius);
  static Shape EllipseShape(Vec centre, Vec radii, float degrees);
  static Shape RoundRectShape(Vec centre, Vec halfSize, float corner, float degrees);
  static Shape PolygonShape(std::vector<Vec> points);
  static Shape HeartShape(Vec centre, float size);
  static Shape StarShape(Vec centre, float outer, float inner, int points, float degrees);

  // Paints the picture onto `picture` (the canvas's size), on a white card `border` wider than
  // everything drawn.
  void Finish(engine::Texture& picture, float border = 0.035f);

 private:
  void Blend(int x, int y, Color color, float coverage);
  // Fills only the pixels within (and a little beyond) the box from `from` to `to`: the caller
  // knows nothing outside it is covered.
  void FillWithin(const Shape& shape, const Shape& clip, Color color, Vec from, Vec to);
  // Fills a shape that covers nothing farther than `reach` from `centre`.
  void FillAround(const Shape& shape, Color color, Vec centre, float reach);
  // Fills a shape that covers nothing farther than `reach` from the box around `points`.
  void FillAlong(const Shape& shape, Color color, const std::vector<Vec>& points, float reach);
  int size_;
  std::vector<Color> pixels_;  // straight alpha, bottom row first
};

}  // namespace content
