/*
 * Translates an image's settings into a draw item, converting lengths in canvas units to pixels by
 * the frame's scale. The caller must have set item.rect already, since the corner limit and the
 * aspect fit both start from it.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A horizontal or vertical fill takes the named edge; any other origin means the usual one.
FillOrigin ResolvedOrigin(FillMethod method, FillOrigin origin) {
  switch (method) {
    case FillMethod::Horizontal:
      return origin == FillOrigin::Right ? FillOrigin::Right : FillOrigin::Left;
    case FillMethod::Vertical:
      return origin == FillOrigin::Top ? FillOrigin::Top : FillOrigin::Bottom;
    case FillMethod::Radial360:
      return origin;
  }
  return origin;
}

Rect FitAspect(Rect rect, float aspect) {
  // Guards the divisions below; an empty rect or a zero aspect comes back unfitted.
  if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // A 200 x 100 rect at aspect 1 is too wide: it shrinks to 100 x 100 and moves 50 right. A 100 x
  // 200 rect at aspect 2 becomes 100 x 50, moved by 75 in y.
  if (rect.width / rect.height > aspect) {
    const float width = rect.height * aspect;
    return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
  }
  const float height = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

}  // namespace

void Image::Describe(UiDrawItem& item, const UiFrame& frame) const {
  item.kind = UiDrawItem::Kind::Image;
  item.sprite = sprite_;
  item.imageType = type_;
  item.fillMethod = fillMethod_;
  item.fillOrigin = ResolvedOrigin(fillMethod_, fillOrigin_);
  item.fillClockwise = fillClockwise_;
  item.fillAmount = type_ == ImageType::Filled ? fillAmount_ : 1.0f;

  // Mirrored objects have a negative scale, so magnitudes are used, and the smaller axis decides.
  const float pixelsPerUnit = std::min(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
  // Half the shorter side is the largest radius that fits: 10 for a 40 x 20 rect.
  const float halfShorter = std::min(item.rect.width, item.rect.height) * 0.5f;
  item.cornerRadius = std::min(cornerRadius_ * pixelsPerUnit, halfShorter);
  item.sliceBorder = type_ == ImageType::Sliced ? sliceBorder_ * pixelsPerUnit : Vector4(0.0f);

  if (preserveAspect_ && sprite_ && type_ != ImageType::Sliced) {
    const Rect source = sprite_->GetRect();
    if (source.height > 0) item.rect = FitAspect(item.rect, source.width / source.height);
  }
}

}  // namespace engine
