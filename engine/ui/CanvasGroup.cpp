#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroupEffect::Apply(const GameObject* object) {
  for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
    if (!group->IsEnabled()) continue;
    alpha *= group->GetAlpha();
    interactable = interactable && group->IsInteractable();
    blocksRaycasts = blocksRaycasts && group->GetBlocksRaycasts();
  }
}

CanvasGroupEffect CanvasGroup::EffectAt(const GameObject* object) {
  CanvasGroupEffect effect;
  for (const Transform* t = object->GetTransform(); t; t = t->GetParent()) effect.Apply(t->GetGameObject());
  return effect;
}

}  // namespace engine
