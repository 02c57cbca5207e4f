#pragma once
// A named thing in a scene: a transform, a tag, a layer, an active flag and its components.
// Made by World::CreateGameObject or by a Prefab; it wakes (Awake, OnEnable) once it is built:
// at the end of Instantiate or of a scene build, or at the start of the next frame.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& GetTag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int GetLayer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable down the tree for every object whose ActiveInHierarchy changes;
  // deactivation stops the routines of the objects it reaches.
  void SetActive(bool active);

  Transform* GetTransform() { return &transform_; }
  const Transform* GetTransform() const { return &transform_; }
  Scene* GetScene() const { return scene_; }
  bool IsAwake() const { return woken_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);

  // Components of an object being torn down are still found, so OnDisable and OnDestroy can
  // reach their neighbours; a component destroyed on its own is not.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (!c->removed_ && IsA<T>(*c)) return As<T>(c.get());
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_) {
      if (!c->removed_ && IsA<T>(*c)) result.push_back(As<T>(c.get()));
    }
    return result;
  }
  // Depth first, this object first; inactive objects only when asked for.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Transform* child : transform_.Children()) {
      if (T* found = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    CollectInChildren<T>(result, includeInactive);
    return result;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->GetParent()) {
      if (T* found = t->GetGameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // False while no component ever added here overrides a trigger callback, so the physics step
  // can pass an object by without calling each component's empty ones.
  bool HearsTriggers() const { return hearsTriggers_; }

 private:
  friend class World;
  friend class Transform;
  friend class Behaviour;
  friend class SceneManager;

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (Transform* child : transform_.Children()) {
      child->GetGameObject()->CollectInChildren<T>(out, includeInactive);
    }
  }
  void Attach(Component* component, bool isBehaviourWithHooks);
  // As World::HooksOf tells an overridden update hook: a callback T does not declare names
  // Component's own; one declared further down names that class's, or is out of reach when it
  // is not public.
  template <typename T>
  static constexpr bool OverridesTriggerCallbacks() {
    using Inherited = void (Component::*)(Collider&);
    if constexpr (requires { &T::OnTriggerEnter; &T::OnTriggerStay; &T::OnTriggerExit; }) {
      return !std::is_same_v<decltype(&T::OnTriggerEnter), Inherited> ||
             !std::is_same_v<decltype(&T::OnTriggerStay), Inherited> ||
             !std::is_same_v<decltype(&T::OnTriggerExit), Inherited>;
    }
    return true;
  }
  void OnParentChanged(bool wasActiveInHierarchy);
  void RefreshActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool woken_ = false;
  bool torn_ = false;  // OnDisable/OnDestroy have run; freed at the end of the frame
  bool hearsTriggers_ = false;
  std::uint64_t order_ = 0;  // its place among the World's objects
  Scene* scene_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/World.h"

namespace engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  static_assert(!std::is_same_v<T, Transform>, "every game object already has its Transform");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* component = owned.get();
  components_.push_back(std::move(owned));
  if constexpr (OverridesTriggerCallbacks<T>()) hearsTriggers_ = true;
  Attach(component, false);
  World& world = World::Current();
  component->classIndex_ = component_class::Index<T>();
  world.RegisterComponent(component);
  if constexpr (std::is_base_of_v<Behaviour, T>) world.RegisterBehaviour<T>(component);
  world.OnComponentAdded(component);
  return component;
}

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

namespace engine {

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy())) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> result;
  for (const auto& object : objects_) {
    if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy())) continue;
    for (T* found : object->GetComponents<T>()) result.push_back(found);
  }
  return result;
}

}  // namespace engine
