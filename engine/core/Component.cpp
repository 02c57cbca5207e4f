#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject_->GetTransform(); }
const std::string& Component::GetName() const { return gameObject_->GetName(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
  return !IsDestroyed() && awoken_ && IsEnabledSelf() && gameObject_->ActiveInHierarchy();
}

}  // namespace engine
