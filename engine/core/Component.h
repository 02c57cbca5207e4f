#pragma once
// A part of a game object. The engine calls the lifecycle hooks in its usual order: Awake (once,
// when the object is first active), OnEnable, then each frame's hooks of Behaviour, OnDisable,
// OnDestroy.
#include "engine/core/Object.h"

#include <string>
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
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyCalled_ = false;
  // Destroyed on its own (not with its object): lookups stop finding it at once.
  bool removed_ = false;
};

}  // namespace engine
