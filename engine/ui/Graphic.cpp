#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::SetTintSource(Selectable* selectable) { tintSource_ = selectable; }

const Selectable* Graphic::GetTintSource() const { return tintSource_.Get(); }

Color Graphic::GetTintedColor() const {
  const Selectable* source = tintSource_.Get();
  if (!source) return color_;
  const Color tint = source->CurrentTint();
  return {color_.r * tint.r, color_.g * tint.g, color_.b * tint.b, color_.a * tint.a};
}

}  // namespace engine
