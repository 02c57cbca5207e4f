#pragma once
// A part of a game object. The engine calls the lifecycle hooks in its usual order: Awake (once,
// when the object is first active), OnEnable, then each frame's hooks of Behaviour, OnDisable,
// OnDestroy.
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Behaviour;
class Collider;

class Component : public Object {
 public:
  GameObject* GetGameObject() const { return gameObject_; }
  Transform* GetTransform() const;
  // The same answer as Object's, read from the component itself rather than its shared life
  // record: the trigger scan and the hook walks ask it of hundreds of components a step.
  bool IsDestroyed() const { return markedDestroyed_; }

  // Shortcuts to the game object's lookups.
  template <typename T> T* GetComponent() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent() const;
  const std::string& GetName() const;
  bool CompareTag(std::string_view tag) const;

  // Whether this component takes part in the lifecycle (a Behaviour may be disabled).
  virtual bool IsEnabledSelf() const { return true; }
  // Enabled, awake and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // The number of its class, the same in every World (see IsA).
  std::uint32_t ClassIndex() const { return classIndex_; }

  // Trigger callbacks, delivered after each physics step to every component of both objects.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // The application lost or regained the foreground (a phone app paused).
  virtual void OnApplicationPause(bool) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  // What the World asks of every component it wakes, deactivates or destroys, without a cast.
  Behaviour* AsBehaviour() { return behaviour_; }
  GameObject* gameObject_ = nullptr;
  Behaviour* behaviour_ = nullptr;  // this, when it is a Behaviour
  // Where FindObjectsOfType meets it: after every component of objects made earlier and after
  // those added to its own object before it.
  std::uint64_t order_ = 0;
  std::uint32_t classIndex_ = 0;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyCalled_ = false;
  // Set together with the life record's flag (a component is marked only through the World), so
  // IsDestroyed can answer from here.
  bool markedDestroyed_ = false;
  // Destroyed on its own (not with its object): lookups stop finding it at once.
  bool removed_ = false;
};

// Whether a component is a T (or derives from it), asked once per class rather than cast on every
// call: a cast that fails climbs the whole class tree, and lookups run over every component of an
// object or a scene. The answer is the class's, so it holds for every component of that class.
namespace component_class {
std::uint32_t IndexOf(const std::type_info& type);  // numbered in the order first met
template <typename T>
std::uint32_t Index() {
  static const std::uint32_t index = IndexOf(typeid(T));
  return index;
}
enum class Verdict : std::uint8_t { Unknown, No, Yes };
template <typename T>
inline std::vector<Verdict> verdicts;  // by class index
template <typename T>
bool Decide(const Component& component) {
  std::vector<Verdict>& known = verdicts<T>;
  if (known.size() <= component.ClassIndex()) known.resize(component.ClassIndex() + 1, Verdict::Unknown);
  const bool is = dynamic_cast<const T*>(&component) != nullptr;
  known[component.ClassIndex()] = is ? Verdict::Yes : Verdict::No;
  return is;
}
template <typename T>
bool KnownToBe(std::uint32_t index) {
  return index < verdicts<T>.size() && verdicts<T>[index] == Verdict::Yes;
}
}  // namespace component_class

template <typename T>
bool IsA(const Component& component) {
  const std::vector<component_class::Verdict>& known = component_class::verdicts<T>;
  const std::uint32_t index = component.ClassIndex();
  if (index < known.size() && known[index] != component_class::Verdict::Unknown) {
    return known[index] == component_class::Verdict::Yes;
  }
  return component_class::Decide<T>(component);
}

// The component as a T, or null: dynamic_cast's answer, without its cost on a miss.
template <typename T>
T* As(Component* component) {
  if (!component || !IsA<T>(*component)) return nullptr;
  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}
template <typename T>
const T* As(const Component* component) {
  return As<T>(const_cast<Component*>(component));
}

}  // namespace engine
