/*
 * Keeps one kitchen item's level in step with the save, prices the next level and performs the
 * upgrade. Asking for a price also refreshes UpgradeLevel from the save. An upgrade stores the new
 * level before raising its events, so listeners that read the item see the new value.
 */
#include "game/kitchen/KitchenUpgradeItem.h"

#include "engine/facilities/Feedback.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/ZorvAdsManager.h"

#include <algorithm>

namespace game {

void KitchenUpgradeItem::OnEnable() {
  UpgradeLevel = SavedLevel();
  KitchenItemLoadEnable_event.Invoke();
}

// A damaged save cannot take a level outside the range the scenery has variants for.
int KitchenUpgradeItem::SavedLevel() const {
  const int saved = SimpleSaveSystem::Instance()->Get_KitchenItemUpgrade_Level(ToString(ItemType));
  // With a maximum of 10, a saved 0 becomes 1 and a saved 14 becomes 10. The inner max keeps the
  // bounds in order for std::clamp if the maximum is set below 1.
  return std::clamp(saved, 1, std::max(1, maxUpgradeLevel));
}

int KitchenUpgradeItem::RequiredCoins() {
  UpgradeLevel = SavedLevel();
  upgradeLvl = UpgradeLevel;
  return UpgradeLevel * mincoinsRequired;
}

bool KitchenUpgradeItem::HasFunds() {
  const int balance = SimpleSaveSystem::Instance()->GetSavedCoins();
  return balance != 0 && balance >= RequiredCoins();
}

// Takes no coins itself, so payment by coins or by video is the caller's part.
void KitchenUpgradeItem::Upgrade() {
  if (UpgradeLevel < maxUpgradeLevel) {
    UpgradeLevel = SavedLevel() + 1;
    upgradeLvl = UpgradeLevel;
    SimpleSaveSystem::Instance()->Save_KitchenItemUpgrade_Level(UpgradeLevel, ToString(ItemType));
    if (kitchenUpgrdeGlobal_FB) kitchenUpgrdeGlobal_FB->Play();
  }
  KitchenItemUpgraded_event.Invoke();
  s_KitchenItemUpgraded_event.Invoke();
  if (ItemType != KitchenUpgradeItemType::none) ZorvAdsManager::OnSelf_fixture(ToStatisticsName(ItemType), UpgradeLevel);
}

}  // namespace game
