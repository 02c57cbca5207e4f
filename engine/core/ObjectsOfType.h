#pragma once
// The components of one type on the loaded objects, found once and found again only after a
// component has come or gone (World::PopulationVersion), so a lookup made every frame costs a
// version check rather than a cast on every component of every object. Sees what
// FindObjectsOfType<T> would, in the same order.
//
//   engine::ObjectsOfType<game::Unlockable> unlockables_;
//   for (game::Unlockable* window : unlockables_.Active()) ...
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

template <typename T>
class ObjectsOfType {
 public:
  // Those on objects active in the hierarchy, as FindObjectsOfType<T>() finds them. The vector
  // is this finder's own and stays valid until its next call.
  const std::vector<T*>& Active() {
    Refresh();
    active_.clear();
    for (T* found : all_) {
      if (!found->IsDestroyed() && found->GetGameObject()->ActiveInHierarchy()) active_.push_back(found);
    }
    return active_;
  }
  // The first of Active(), or null.
  T* First() {
    Refresh();
    for (T* found : all_) {
      if (!found->IsDestroyed() && found->GetGameObject()->ActiveInHierarchy()) return found;
    }
    return nullptr;
  }

 private:
  // The walk FindObjectsOfType<T>(true) makes, asking each class once whether it is a T rather
  // than casting every component: a cast that fails climbs the whole class tree.
  void Refresh() {
    static_assert(std::is_base_of_v<Component, T>, "ObjectsOfType finds components");
    if (version_ == World::PopulationVersion()) return;
    all_.clear();
    for (const auto& object : World::Current().Objects()) {
      if (object->IsDestroyed()) continue;
      for (const auto& component : object->Components()) {
        if (!component->IsDestroyed() && IsA(*component)) all_.push_back(static_cast<T*>(component.get()));
      }
    }
    version_ = World::PopulationVersion();
  }
  bool IsA(const Component& component) {
    const std::type_info* type = &typeid(component);
    auto [at, added] = verdicts_.try_emplace(type, false);
    if (added) at->second = dynamic_cast<const T*>(&component) != nullptr;
    return at->second;
  }

  std::vector<T*> all_;  // inactive ones too: activation changes no version
  std::vector<T*> active_;
  std::uint64_t version_ = 0;
  std::unordered_map<const std::type_info*, bool> verdicts_;  // by the component's class
};

}  // namespace engine
