/*
 * A tap outside PlayZoom changes nothing, so a later one can still pop the item.
 */
#include "game/lunchbox/PoperPop.h"

#include "engine/facilities/Feedback.h"
#include "game/lunchbox/LunchBox.h"

namespace game {

void PoperPop::Start() { lunchBox_ = GetComponentInParent<LunchBox>(); }

void PoperPop::Pop() {
  if (isPopped) return;
  // Covers a Pop that comes before Start has run.
  if (!lunchBox_) lunchBox_ = GetComponentInParent<LunchBox>();
  if (!lunchBox_ || lunchBox_->State() != LunchBoxState::PlayZoom) return;
  if (popObject) popObject->SetActive(false);
  if (pop_FB) pop_FB->Play();
  isPopped = true;
}

}  // namespace game
