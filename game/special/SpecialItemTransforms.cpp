/*
 * Listens to the item on the same object and sets the scale for Picked and Unpicked. Other states
 * are left alone, so the target's scale, which SpecialItem applies for Placed after its event, is
 * not overwritten.
 */
#include "game/special/SpecialItemTransforms.h"

#include "game/special/SpecialItem.h"

namespace game {

void SpecialItemTransforms::OnEnable() {
  specialItem_ref = GetComponent<SpecialItem>();
  if (specialItem_ref) specialItem_ref->OnStateChanged_event.Add(this, &SpecialItemTransforms::OnItemStateChanged);
}

void SpecialItemTransforms::OnDisable() {
  if (specialItem_ref) specialItem_ref->OnStateChanged_event.Remove(this, &SpecialItemTransforms::OnItemStateChanged);
}

void SpecialItemTransforms::OnItemStateChanged(SpecialItemState state) {
  if (state == SpecialItemState::Picked) GetTransform()->SetLocalScale(pickedScale);
  if (state == SpecialItemState::Unpicked) GetTransform()->SetLocalScale(unpickedScale);
}

}  // namespace game
