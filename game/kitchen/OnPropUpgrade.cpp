/*
 * Switches props on up to the item's level, never off, and passes over positions the list does not
 * have.
 */
#include "game/kitchen/OnPropUpgrade.h"

#include "game/kitchen/KitchenPropItem.h"
#include "game/kitchen/KitchenVariants.h"

namespace game {

void OnPropUpgrade::Apply(int level) {
  if (level <= 1) return;
  for (int i = 0; i < level; ++i) {
    if (KitchenPropItem* prop = VariantAt(propItems, i)) prop->GetGameObject()->SetActive(true);
  }
}

void OnPropUpgrade::PlayUpgradeEffect(int level) {
  // Positions count from 0, so level 3 brought in entry 2.
  if (KitchenPropItem* prop = VariantAt(propItems, level - 1)) prop->PlayFeedback(prop->Code);
}

}  // namespace game
