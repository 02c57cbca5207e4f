/*
 * Climbs from an object to the top of its hierarchy and folds each enabled group it meets into one
 * effect that starts neutral.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <typeinfo>

namespace engine {

void CanvasGroupEffect::Apply(const CanvasGroup& group) {
  if (!group.IsEnabled()) return;
  // Nested groups at 0.5 and 0.4 leave an alpha of 0.2.
  alpha *= group.GetAlpha();
  interactable = interactable && group.IsInteractable();
  blocksRaycasts = blocksRaycasts && group.GetBlocksRaycasts();
}

CanvasGroupEffect CanvasGroup::EffectAt(const GameObject* object) {
  CanvasGroupEffect effect;
  for (const Transform* t = object->GetTransform(); t; t = t->GetParent()) {
    for (const auto& component : t->GetGameObject()->Components()) {
      // CanvasGroup is final, so the exact type match misses no derived class.
      if (!component->IsDestroyed() && typeid(*component) == typeid(CanvasGroup)) {
        effect.Apply(*static_cast<const CanvasGroup*>(component.get()));
      }
    }
  }
  return effect;
}

}  // namespace engine
