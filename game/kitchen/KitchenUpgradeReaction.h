#pragma once
// What the room, table and prop reactions share: they sit on the object of their
// KitchenUpgradeItem, apply their rule once when they start and again after every upgrade of
// that item.
#include "engine/core/Engine.h"

namespace game {

class KitchenUpgradeItem;

class KitchenUpgradeReaction : public engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Shows the variants of `level`.
  virtual void Apply(int level) = 0;
  // The effect of a real or refused upgrade that left the item at `level`.
  virtual void PlayUpgradeEffect(int level) = 0;

 private:
  void OnItemUpgraded();
  int Level() const;

  engine::Ref<KitchenUpgradeItem> item_;
};

}  // namespace game
