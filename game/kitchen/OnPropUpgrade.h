#pragma once
// Props accumulate: at level n the first n props show (none are added at level 1), and the
// newest one plays its effect when an upgrade brings it in.
#include "game/kitchen/KitchenUpgradeReaction.h"

#include <vector>

namespace game {

class KitchenPropItem;

class OnPropUpgrade : public KitchenUpgradeReaction {
 public:
  std::vector<engine::Ref<KitchenPropItem>> propItems;

 protected:
  void Apply(int level) override;
  void PlayUpgradeEffect(int level) override;
};

}  // namespace game
