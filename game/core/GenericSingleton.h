#pragma once
// A scene-wide singleton. `Instance()` returns the registered instance, else registers an active
// one found in the loaded scenes, else creates an object named after the class and adds one.
// The first instance to wake registers itself and survives scene loads; a copy that arrives with
// a scene destroys its own object and does nothing more.
//
//   class GameManager : public GenericSingleton<GameManager> { ... };
//
// A subclass that overrides Awake calls GenericSingleton<T>::Awake() first and returns when
// IsDuplicate() is true.
#include "engine/core/Engine.h"

#include <string>

namespace game {

template <typename T>
class GenericSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (T* registered = instance_.Get()) return registered;
    if (T* found = engine::FindObjectOfType<T>()) {
      instance_ = found;
      return found;
    }
    engine::World& world = engine::World::Current();
    engine::GameObject* object = world.CreateGameObject(ClassName());
    T* created = object->AddComponent<T>();
    instance_ = created;
    world.Wake(object);
    return created;
  }
  // The registered instance or null; never creates one.
  static T* InstanceIfAny() { return instance_.Get(); }

 protected:
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (T* registered = instance_.Get(); registered && registered != self) {
      duplicate_ = true;
      engine::Destroy(GetGameObject());
      return;
    }
    instance_ = self;
    engine::DontDestroyOnLoad(GetGameObject());
  }
  bool IsDuplicate() const { return duplicate_; }

 private:
  static std::string ClassName() {
    std::string name = engine::DemangledTypeName(typeid(T));
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }

  // A Ref reads null once its World has torn the instance down, so a new World starts empty.
  static inline engine::Ref<T> instance_;
  bool duplicate_ = false;
};

}  // namespace game
