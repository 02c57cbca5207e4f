#pragma once
// Something drawn on a canvas: a colour, and whether it catches touches (raycastTarget). A
// graphic that catches a touch also stops it from reaching anything behind it, even when fully
// transparent. Image and Text say how they are drawn.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/UiLayoutVersion.h"

namespace engine {

class RectTransform;
class Selectable;
struct CanvasGroupEffect;
struct UiDrawItem;
struct UiFrame;

class Graphic : public Behaviour {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool GetRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { SetUiSetting(raycastTarget_, target); }
  RectTransform* GetRectTransform() const;

  // The colour multiplied by the tint of the Selectable that uses this graphic, if any.
  Color GetTintedColor() const;
  // The same, given what the canvas groups above the Selectable add up to.
  Color GetTintedColor(const CanvasGroupEffect& groups) const;
  void SetTintSource(Selectable* selectable);
  const Selectable* GetTintSource() const;

  // Fills in what is particular to this kind of graphic (the rect and colour are set already).
  virtual void Describe(UiDrawItem& item, const UiFrame& frame) const = 0;

 protected:
  // A Selectable added to a live object before its graphic still gets it as its target.
  void Awake() override;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  Ref<Selectable> tintSource_;
};

}  // namespace engine
