/*
 * Triggers the lid animation, then plays the claim effect, which does not depend on an animator.
 */
#include "game/progression/UnlockableLunchBox.h"

#include "engine/anim/Animator.h"

namespace game {

void UnlockableLunchBox::OpenLunchBox() {
  if (lunchBox) animator = lunchBox->GetComponentInChildren<engine::Animator>(true);
  if (animator) animator->SetTrigger("OPEN");
  PlayClaimed();
}

}  // namespace game
