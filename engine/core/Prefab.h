#pragma once
// A template for an object tree: a factory that builds a fresh copy each time it is
// instantiated. Content builders and tests use the same prefabs the game does.
#include <functional>
#include <string>

namespace engine {

class GameObject;

class Prefab {
 public:
  Prefab() = default;
  // `build` fills in a fresh root object that already carries the prefab's name.
  Prefab(std::string name, std::function<void(GameObject& root)> build)
      : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& GetName() const { return name_; }
  bool IsValid() const { return static_cast<bool>(build_); }
  // Builds the tree asleep; World::Instantiate places and wakes it.
  GameObject* Build() const;

 private:
  std::string name_;
  std::function<void(GameObject& root)> build_;
};

}  // namespace engine
