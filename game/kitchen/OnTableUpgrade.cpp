#include "game/kitchen/OnTableUpgrade.h"

#include "game/kitchen/KitchenPropItem.h"
#include "game/kitchen/KitchenVariants.h"

namespace game {

// Level 1 leaves the other variants as the scene built them.
void OnTableUpgrade::Apply(int level) {
  if (level <= 1) {
    if (KitchenPropItem* first = VariantAt(tables, 1)) first->GetGameObject()->SetActive(true);
    return;
  }
  ShowOnlyVariant(tables, static_cast<std::size_t>(level));
}

void OnTableUpgrade::PlayUpgradeEffect(int level) {
  if (KitchenPropItem* table = VariantAt(tables, level)) table->PlayFeedback(table->Code);
}

}  // namespace game
