/*
 * Passes the level of the item on the same object to the subclass hooks. Start applies it
 * silently, while an upgrade applies it first and then plays the effect, so the new look is in
 * place by then.
 */
#include "game/kitchen/KitchenUpgradeReaction.h"

#include "game/kitchen/KitchenUpgradeItem.h"

namespace game {

void KitchenUpgradeReaction::OnEnable() {
  item_ = GetComponent<KitchenUpgradeItem>();
  if (item_) item_->KitchenItemUpgraded_event.Add(this, &KitchenUpgradeReaction::OnItemUpgraded);
}

void KitchenUpgradeReaction::OnDisable() {
  if (item_) item_->KitchenItemUpgraded_event.Remove(this, &KitchenUpgradeReaction::OnItemUpgraded);
  item_ = nullptr;
}

void KitchenUpgradeReaction::Start() {
  if (item_) Apply(Level());
}

int KitchenUpgradeReaction::Level() const { return item_ ? item_->UpgradeLevel : 1; }

void KitchenUpgradeReaction::OnItemUpgraded() {
  Apply(Level());
  PlayUpgradeEffect(Level());
}

}  // namespace game
