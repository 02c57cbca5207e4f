/*
 * Keeps a pressed flag and combines it with the interactable state into a tint. Pointer events
 * change only the flag; the target graphic is given this object as its tint source, so no colour
 * is pushed to it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectAt(GetGameObject()).interactable;
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic is released only if it still points here, as another widget may have claimed
  // it since.
  if (Graphic* old = targetGraphic_.Get(); old && old->GetTintSource() == this) old->SetTintSource(nullptr);
  targetGraphic_ = graphic;
  if (graphic) graphic->SetTintSource(this);
}

Color Selectable::CurrentTint() const {
  return TintFor(CanvasGroup::EffectAt(GetGameObject()).interactable);
}

Color Selectable::TintFor(bool groupsInteractable) const {
  // Disabled comes before pressed, because a group that locks mid-press does not clear pressed_.
  if (!interactable_ || !groupsInteractable) return disabledColor_;
  return pressed_ ? pressedColor_ : normalColor_;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (AcceptsClick()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::Awake() {
  if (!targetGraphic_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnDisable() { pressed_ = false; }

}  // namespace engine
