/*
 * Keeps an object's active state and scene in step with its place in the hierarchy. A change to
 * its own flag or its parent first refreshes the stored flags of the whole subtree, and only then
 * asks the World to activate or deactivate it, so hooks see the new state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/StateVersion.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  transform_.gameObject_ = this;
  // The transform is a member and AddComponent refuses its type, so its owner and class index are
  // set here.
  transform_.classIndex_ = component_class::Index<Transform>();
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  ENGINE_ASSERT(layer >= 0 && layer < 32, "layers are numbered 0 to 31");
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* child : transform_.Children()) child->GetGameObject()->SetLayerRecursively(layer);
}

void GameObject::Attach(Component* component, bool) {
  component->gameObject_ = this;
  World::NotePopulationChange();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.GetParent();
  // Reads the parent's stored flag, which must already be current; each object is therefore set
  // before its children.
  activeInHierarchy_ = activeSelf_ && (!parent || parent->GetGameObject()->activeInHierarchy_);
  for (Transform* child : transform_.Children()) child->GetGameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  StateVersion::NoteChange();
  RefreshActiveInHierarchy();
  // Switching on a child of an inactive parent changes activeSelf_ but not the effective state, so
  // the World has nothing to do.
  if (!woken_ || wasActive == activeInHierarchy_) return;
  if (activeInHierarchy_) {
    World::Current().ActivateTree(this);
  } else {
    World::Current().DeactivateTree(this);
  }
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
  const Transform* parent = transform_.GetParent();
  if (parent) {
    // The whole subtree takes the new parent's scene; an object left without a parent keeps the
    // scene it had.
    Scene* parentScene = parent->GetGameObject()->scene_;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* object = stack.back();
      stack.pop_back();
      object->scene_ = parentScene;
      for (Transform* child : object->transform_.Children()) stack.push_back(child->GetGameObject());
    }
  }
  RefreshActiveInHierarchy();
  if (!woken_ || wasActiveInHierarchy == activeInHierarchy_) return;
  if (activeInHierarchy_) {
    World::Current().ActivateTree(this);
  } else {
    World::Current().DeactivateTree(this);
  }
}

}  // namespace engine
