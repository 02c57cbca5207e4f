/*
 * Forwards a component's shortcuts to its game object, so they need one attached, and numbers
 * component classes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

Transform* Component::GetTransform() const { return gameObject_->GetTransform(); }
const std::string& Component::GetName() const { return gameObject_->GetName(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
  return !IsDestroyed() && awoken_ && IsEnabledSelf() && gameObject_->ActiveInHierarchy();
}

std::uint32_t component_class::IndexOf(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::uint32_t> indices;
  // The size is read before the insertion, so new types get 0, 1, 2 and so on, while a known type
  // keeps its number.
  return indices.try_emplace(type, static_cast<std::uint32_t>(indices.size())).first->second;
}

}  // namespace engine
