#pragma once
// The components of one type on the loaded objects, found once and found again only after a
// component has come or gone (World::StructureVersion), so a lookup made every frame costs a
// version check rather than a cast on every component of every object. Sees what
// FindObjectsOfType<T> would, in the same order.
//
//   engine::ObjectsOfType<game::Unlockable> unlockables_;
//   for (game::Unlockable* window : unlockables_.Active()) ...
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cstdint>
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
  void Refresh() {
    if (version_ == World::StructureVersion()) return;
    all_ = World::Current().FindObjectsOfType<T>(true);
    version_ = World::StructureVersion();
  }

  std::vector<T*> all_;  // inactive ones too: activation changes no version
  std::vector<T*> active_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
