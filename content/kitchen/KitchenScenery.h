#pragma once
// The kitchen around the box with its three upgradable things: the room, the table and the props,
// each a KitchenUpgradeItem on the object whose variants it switches.
#include "engine/core/Engine.h"

namespace game {
class KitchenUpgradeItem;
}  // namespace game

namespace content {

inline constexpr const char* kKitchenRootName = "Environment";

struct KitchenScenery {
  engine::GameObject* root = nullptr;
  game::KitchenUpgradeItem* room = nullptr;
  game::KitchenUpgradeItem* table = nullptr;
  game::KitchenUpgradeItem* props = nullptr;
};

KitchenScenery BuildKitchenScenery(engine::Transform* parent = nullptr);

}  // namespace content
