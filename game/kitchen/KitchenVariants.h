#pragma once
// Showing one variant of a list of scene objects.
#include "engine/core/Engine.h"

#include <cstddef>
#include <vector>

namespace game {

inline engine::GameObject* ObjectOf(engine::GameObject* object) { return object; }
inline engine::GameObject* ObjectOf(engine::Component* component) { return component->GetGameObject(); }

// Shows entry `shown` and hides every other entry that exists; an index past the end shows the
// last entry, so a level beyond the scene's variants keeps the best one in view.
template <typename T>
void ShowOnlyVariant(const std::vector<engine::Ref<T>>& variants, std::size_t shown) {
  if (variants.empty()) return;
  if (shown >= variants.size()) shown = variants.size() - 1;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    if (variants[i] && i != shown) ObjectOf(variants[i].Get())->SetActive(false);
  }
  if (variants[shown]) ObjectOf(variants[shown].Get())->SetActive(true);
}

// The entry of `index` when it exists.
template <typename T>
T* VariantAt(const std::vector<engine::Ref<T>>& variants, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= variants.size()) return nullptr;
  return variants[static_cast<std::size_t>(index)].Get();
}

}  // namespace game
