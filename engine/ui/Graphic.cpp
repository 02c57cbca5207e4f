/*
 * Works out the colour a graphic is drawn with: its own, multiplied channel by channel by the tint
 * of its Selectable, or unchanged when it has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void Graphic::Awake() {
  // An existing target is kept, so of several graphics on one object a later one does not displace
  // the first.
  if (auto* selectable = GetComponent<Selectable>(); selectable && !selectable->GetTargetGraphic()) {
    selectable->SetTargetGraphic(this);
  }
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::SetTintSource(Selectable* selectable) { tintSource_ = selectable; }

const Selectable* Graphic::GetTintSource() const { return tintSource_.Get(); }

namespace {
// Colour (1, 0.5, 0, 1) under tint (0.5, 0.5, 0.5, 1) gives (0.5, 0.25, 0, 1).
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Color Graphic::GetTintedColor() const {
  const Selectable* source = tintSource_.Get();
  return source ? Multiply(color_, source->CurrentTint()) : color_;
}

Color Graphic::GetTintedColor(const CanvasGroupEffect& groups) const {
  const Selectable* source = tintSource_.Get();
  if (!source) return color_;
  // A Selectable on this same object sits under the same groups; one elsewhere is asked.
  if (source->GetGameObject() != GetGameObject()) return Multiply(color_, source->CurrentTint());
  return Multiply(color_, source->TintFor(groups.interactable));
}

}  // namespace engine
