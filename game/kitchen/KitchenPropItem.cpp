/*
 * Lets the code a caller passes decide whether the item's effect plays.
 */
#include "game/kitchen/KitchenPropItem.h"

#include "engine/facilities/Feedback.h"

namespace game {

void KitchenPropItem::PlayFeedback(int code) {
  if (code == Code && propUpgrade_FB) propUpgrade_FB->Play();
}

}  // namespace game
