#pragma once
// Swaps the table for the variant of the table's level: entry n for level n (the first entry is
// never used), and plays that variant's effect when an upgrade brings it in.
#include "game/kitchen/KitchenUpgradeReaction.h"

#include <vector>

namespace game {

class KitchenPropItem;

class OnTableUpgrade : public KitchenUpgradeReaction {
 public:
  std::vector<engine::Ref<KitchenPropItem>> tables;

 protected:
  void Apply(int level) override;
  void PlayUpgradeEffect(int level) override;
};

}  // namespace game
