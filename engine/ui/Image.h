#pragma once
// A picture or a plain coloured panel on a canvas. Without a sprite it is a flat rectangle of its
// colour, with rounded corners when cornerRadius (canvas units) is set. Filled images show only
// fillAmount of themselves: a bar growing from one edge, or a clock sweep (Radial360) starting
// at fillOrigin.
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left or Right. Vertical: Bottom or Top. Radial360: Bottom,
// Right, Top or Left.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  ImageType GetType() const { return type_; }
  void SetType(ImageType type) { type_ = type; }

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool GetFillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float GetFillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

  float GetCornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius > 0 ? radius : 0.0f; }
  // Sliced images keep these sprite-pixel borders unstretched: left, bottom, right, top.
  Vector4 GetSliceBorder() const { return sliceBorder_; }
  void SetSliceBorder(Vector4 border) { sliceBorder_ = border; }
  // Draws the sprite at its own aspect ratio, centred in the rect.
  bool GetPreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  void Describe(UiDrawItem& item, const UiFrame& frame) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  FillOrigin fillOrigin_ = FillOrigin::Bottom;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  float cornerRadius_ = 0.0f;
  Vector4 sliceBorder_{0.0f};
  bool preserveAspect_ = false;
};

}  // namespace engine
