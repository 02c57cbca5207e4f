#pragma once
// The components of one type on the loaded objects, found again only after components of a
// matching class have come or gone, so a lookup made every frame costs a version check rather
// than a cast on every component of every object. Sees what FindObjectsOfType<T> would, in the
// same order.
//
//   engine::ObjectsOfType<game::Unlockable> unlockables_;
//   for (game::Unlockable* window : unlockables_.Active()) ...
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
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
  // Reads the World's groups of the classes that are a T rather than casting every component of
  // every object, and gathers nothing again while those groups stay the same.
  void Refresh() {
    static_assert(std::is_base_of_v<Component, T>, "ObjectsOfType finds components");
    if (version_ == World::PopulationVersion()) return;
    version_ = World::PopulationVersion();
    const World& world = World::Current();
    if (world.Serial() != worldSerial_) {
      worldSerial_ = world.Serial();
      seenVersions_ = 0;
      all_.clear();
    }
    const auto& classes = world.ComponentClasses();
    // A class once found to match stays counted, even emptied, and versions only grow: the sum
    // changes with any change to the matching classes.
    const auto matches = [](const World::ComponentClass& group, std::uint32_t index) {
      return group.members.empty() ? component_class::KnownToBe<T>(index) : IsA<T>(*group.members.front());
    };
    std::uint64_t versions = 0;
    for (std::uint32_t i = 0; i < classes.size(); ++i) {
      if (matches(classes[i], i)) versions += classes[i].version;
    }
    if (versions == seenVersions_) return;
    seenVersions_ = versions;
    all_.clear();
    int groups = 0;
    for (const World::ComponentClass& group : classes) {
      if (group.members.empty() || !IsA<T>(*group.members.front())) continue;
      ++groups;
      for (Component* member : group.members) {
        if (!member->IsDestroyed()) all_.push_back(static_cast<T*>(member));
      }
    }
    if (groups > 1) std::sort(all_.begin(), all_.end(), World::InFindOrder);
  }

  std::vector<T*> all_;  // inactive ones too: activation changes no version
  std::vector<T*> active_;
  std::uint64_t version_ = 0;
  std::uint64_t worldSerial_ = 0;
  std::uint64_t seenVersions_ = 0;
};

}  // namespace engine
