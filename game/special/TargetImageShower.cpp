/*
 * Switches one picture on and off from static level and box events. The level reaching Playing
 * shows it, and completing the box or its placements hides it after a delay. The level
 * subscription ends at the first showing, so a flag records whether it is still held and keeps the
 * add and remove calls paired.
 */
#include "game/special/TargetImageShower.h"

#include "engine/facilities/Feedback.h"
#include "game/core/MiniLevel.h"
#include "game/lunchbox/LunchBox.h"
#include "game/special/InsideBoxPlacementColliders.h"

namespace game {

void TargetImageShower::OnEnable() {
  if (!listeningForLevels_) {
    MiniLevel::s_OnStateChanged_event.Add(this, &TargetImageShower::OnMiniLvlState);
    listeningForLevels_ = true;
  }
  LunchBox::s_OnLunchBoxCompleted_event.Add(this, &TargetImageShower::Disable);
  InsideBoxPlacementColliders::s_AllPlacementsCompleted_event.Add(this, &TargetImageShower::Disable);
  InsideBoxPlacementColliders::s_layerCompleted_event.Add(this, &TargetImageShower::PlayFeedback);
}

void TargetImageShower::OnDisable() {
  if (listeningForLevels_) {
    MiniLevel::s_OnStateChanged_event.Remove(this, &TargetImageShower::OnMiniLvlState);
    listeningForLevels_ = false;
  }
  LunchBox::s_OnLunchBoxCompleted_event.Remove(this, &TargetImageShower::Disable);
  InsideBoxPlacementColliders::s_AllPlacementsCompleted_event.Remove(this, &TargetImageShower::Disable);
  InsideBoxPlacementColliders::s_layerCompleted_event.Remove(this, &TargetImageShower::PlayFeedback);
}

void TargetImageShower::Start() { SetShown(false); }

void TargetImageShower::SetShown(bool shown) {
  if (targetImage) targetImage->SetActive(shown);
}

// WaitingForInput and ShowPopups can hide the picture only before its first showing; after that
// this handler stays unsubscribed until the component is disabled and enabled again.
void TargetImageShower::OnMiniLvlState(MiniLevelState state, MiniLevelType) {
  if (state == MiniLevelState::WaitingForInput || state == MiniLevelState::ShowPopups) SetShown(false);
  if (state != MiniLevelState::Playing) return;
  SetShown(true);
  // Once shown, later levels' states leave the picture alone.
  MiniLevel::s_OnStateChanged_event.Remove(this, &TargetImageShower::OnMiniLvlState);
  listeningForLevels_ = false;
}

// Both completion events land here, so two waits may overlap; the second hide changes nothing.
void TargetImageShower::Disable() { StartCoroutine(HideAfterDelay()); }

engine::Routine TargetImageShower::HideAfterDelay() {
  co_await engine::Seconds(kHideDelay);
  SetShown(false);
}

void TargetImageShower::PlayFeedback() {
  if (placed_FB) placed_FB->Play();
}

}  // namespace game
