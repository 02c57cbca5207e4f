/*
 * Walks the UI draw list in order and turns each item into quads or text blocks for the painter.
 * An image item becomes one QuadStyle holding colour, fill, rotation and texture coordinates,
 * which is drawn as a single quad or cut into nine pieces. A text item is laid out once, and that
 * layout is drawn up to three times, from the back layer to the front.
 */
#include "engine/backend/sdl/CanvasPainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::gl {
namespace {

// The item's pivot is a fraction of its rect, while the result is an absolute point: x 100, width
// 50 and pivot 0.5 give 125.
Vector2 PivotPoint(const UiDrawItem& item) {
  return {item.rect.x + item.pivot.x * item.rect.width, item.rect.y + item.pivot.y * item.rect.height};
}

QuadFill ToQuadFill(const UiDrawItem& item) {
  // Only Filled images are cut by the fill amount; a sliced one gets None here, so its nine pieces
  // are drawn whole.
  if (item.imageType != ImageType::Filled) return QuadFill::None;
  switch (item.fillMethod) {
    case FillMethod::Horizontal: return QuadFill::Horizontal;
    case FillMethod::Vertical: return QuadFill::Vertical;
    case FillMethod::Radial360: return QuadFill::Radial360;
  }
  return QuadFill::None;
}

// The painter's origins: horizontal 0 left / 1 right, vertical 0 bottom / 1 top, radial as the
// UI's own numbering (bottom, right, top, left).
int ToQuadOrigin(const UiDrawItem& item) {
  switch (item.fillMethod) {
    // An origin that doesn't belong to the method falls back to 0, the left or bottom edge.
    case FillMethod::Horizontal: return item.fillOrigin == FillOrigin::Right ? 1 : 0;
    case FillMethod::Vertical: return item.fillOrigin == FillOrigin::Top ? 1 : 0;
    case FillMethod::Radial360: return static_cast<int>(item.fillOrigin);
  }
  return 0;
}

HorizontalAlign ToHorizontal(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return HorizontalAlign::Left;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return HorizontalAlign::Right;
    default: return HorizontalAlign::Center;
  }
}

VerticalAlign ToVertical(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return VerticalAlign::Top;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return VerticalAlign::Bottom;
    default: return VerticalAlign::Middle;
  }
}

}  // namespace

void CanvasPainter::Draw(const std::vector<UiDrawItem>& items, UiPainter& painter, GpuCache& cache) {
  for (const UiDrawItem& item : items) {
    if (item.kind == UiDrawItem::Kind::Text) {
      DrawText(item, painter);
    } else {
      DrawImage(item, painter, cache);
    }
  }
}

void CanvasPainter::DrawImage(const UiDrawItem& item, UiPainter& painter, GpuCache& cache) {
  QuadStyle style;
  style.color = item.color;
  style.cornerRadius = item.cornerRadius;
  style.fill = ToQuadFill(item);
  style.fillAmount = item.fillAmount;
  style.fillOrigin = ToQuadOrigin(item);
  style.fillClockwise = item.fillClockwise;
  style.rotation = item.rotation;
  style.pivot = PivotPoint(item);
  const Texture* texture = nullptr;
  // Without a sprite texture the style keeps its default texture and coordinates, and even a
  // Sliced item is drawn as one quad.
  if (item.sprite && item.sprite->GetTexture()) {
    texture = item.sprite->GetTexture().get();
    style.texture = cache.Get(item.sprite->GetTexture());
    const Rect uv = item.sprite->UVRect();
    style.u0 = uv.x;
    style.u1 = uv.x + uv.width;
    style.v0 = uv.y + uv.height;  // the top of the picture
    style.v1 = uv.y;
  }
  // Mirroring swaps only the texture coordinates; the rect stays where it is. DrawSliced therefore
  // has to cope with u or v running backwards.
  if (item.flipX) std::swap(style.u0, style.u1);
  if (item.flipY) std::swap(style.v0, style.v1);
  if (item.imageType == ImageType::Sliced && texture) {
    DrawSliced(item, style, *texture, painter);
  } else {
    painter.DrawQuad(item.rect, style);
  }
}

// Nine pieces: corners keep their size, edges stretch one way, the middle both.
void CanvasPainter::DrawSliced(const UiDrawItem& item, const QuadStyle& style, const Texture& texture,
                               UiPainter& painter) {
  const Rect& r = item.rect;
  // On the screen: left, bottom, right, top; never more than the rect holds.
  const float left = std::min(item.sliceBorder.x, r.width * 0.5f), right = std::min(item.sliceBorder.z, r.width * 0.5f);
  const float bottom = std::min(item.sliceBorder.y, r.height * 0.5f), top = std::min(item.sliceBorder.w, r.height * 0.5f);
  // In the texture, from the image's own border in sprite pixels.
  Vector4 spriteBorder(0.0f);
  // The border on the screen comes with the item, but the one in the texture has to be read from
  // the Image component. With no object or no Image it stays zero, and the corner pieces have no
  // texture extent.
  if (item.object) {
    if (const Image* image = item.object->GetComponent<Image>()) spriteBorder = image->GetSliceBorder();
  }
  const float du = spriteBorder.x / texture.GetWidth(), du2 = spriteBorder.z / texture.GetWidth();
  const float dv = spriteBorder.y / texture.GetHeight(), dv2 = spriteBorder.w / texture.GetHeight();
  // Insets must step into the sprite even when it is mirrored. With u0 = 0.75, u1 = 0.25 and
  // borders of 0.1, signU is -1 and the inner columns fall at 0.65 and 0.35.
  const float signU = style.u1 >= style.u0 ? 1.0f : -1.0f, signV = style.v0 >= style.v1 ? 1.0f : -1.0f;
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float us[4] = {style.u0, style.u0 + signU * du, style.u1 - signU * du2, style.u1};
  const float vs[4] = {style.v1, style.v1 + signV * dv, style.v0 - signV * dv2, style.v0};  // bottom up
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // A rect 20 wide with side borders of 16 has both clamped to 10, which leaves a middle
      // column of zero width to skip.
      if (cell.width <= 0 || cell.height <= 0) continue;
      // The copy keeps the whole item's rotation and pivot point, so the nine pieces turn together
      // as one picture.
      QuadStyle piece = style;
      // Left in place, the radius would apply to each of the nine cells rather than to the panel's
      // outer corners.
      piece.cornerRadius = 0;
      piece.u0 = us[column];
      piece.u1 = us[column + 1];
      // The v values run bottom up like the rows, so a cell's top is the next entry.
      piece.v0 = vs[row + 1];
      piece.v1 = vs[row];
      painter.DrawQuad(cell, piece);
    }
  }
}

void CanvasPainter::DrawText(const UiDrawItem& item, UiPainter& painter) {
  if (item.text.empty()) return;
  TextStyle style;
  style.pixelSize = item.fontSize;
  style.horizontal = ToHorizontal(item.alignment);
  style.vertical = ToVertical(item.alignment);
  style.wrap = true;
  const TextBlock block = LayoutText(painter.Font(), item.text, style, item.rect);
  // Bold has no font of its own: the glyph edges are pushed outwards by 2% of the size, 1 pixel at
  // size 50.
  const float weight = item.bold ? item.fontSize * 0.02f : 0.0f;
  TextLook look;
  look.rotation = item.rotation;
  look.pivot = PivotPoint(item);
  const bool outlined = item.outlineColor.a > 0 && item.outlineWidth > 0;
  if (item.shadowColor.a > 0) {
    look.color = item.shadowColor;
    look.offset = item.shadowOffset;
    // The shadow grows with the outline, so it matches the full silhouette of the letters in front
    // of it.
    look.edgeShift = weight + (outlined ? item.outlineWidth : 0.0f);
    painter.DrawTextBlock(block, look);
    // The same look is reused for the outline and the face, which must not inherit the shadow's
    // offset.
    look.offset = Vector2(0.0f);
  }
  if (outlined) {
    look.color = item.outlineColor;
    look.edgeShift = weight + item.outlineWidth;
    painter.DrawTextBlock(block, look);
  }
  // The face goes last, over the wider outline, so only the outline's rim stays visible.
  look.color = item.color;
  look.edgeShift = weight;
  painter.DrawTextBlock(block, look);
}

}  // namespace engine::gl
