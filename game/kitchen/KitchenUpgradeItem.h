#pragma once
// One upgradable thing of the kitchen (the room, the table or the props), on the scene object it
// changes: its saved level, its price and the upgrade itself.
#include "engine/core/Engine.h"
#include "game/kitchen/KitchenUpgradeItemType.h"

namespace engine {
class Feedback;
}  // namespace engine

namespace game {

class KitchenUpgradeItem : public engine::Behaviour {
 public:
  static constexpr int mincoinsRequired = 175;
  static inline int s_minCoinsRequired = mincoinsRequired;

  // Raised after every upgrade attempt, a refused one at the maximum included.
  static inline engine::Event<> s_KitchenItemUpgraded_event;
  engine::Event<> KitchenItemLoadEnable_event;
  engine::Event<> KitchenItemUpgraded_event;

  // Scene data.
  KitchenUpgradeItemType ItemType = KitchenUpgradeItemType::none;
  int maxUpgradeLevel = 10;
  engine::Ref<engine::Feedback> kitchenUpgrdeGlobal_FB;

  int UpgradeLevel = 1;
  // The level as last read, for inspection.
  int upgradeLvl = 0;

  // Re-reads the saved level; the price of the next level is 175 coins per current level.
  int RequiredCoins();
  // The saved balance covers the price (and is not empty).
  bool HasFunds();
  bool IsMaxUpgrade() const { return UpgradeLevel >= maxUpgradeLevel; }
  // One level up, saved at once, unless already at the maximum; both upgrade events either way.
  void Upgrade();

 protected:
  void OnEnable() override;

 private:
  int SavedLevel() const;
};

}  // namespace game
