/*
 * Requests foods for grid spots as the finger passes over their anchor points. A point hit stores
 * the point and its parent placement, and the fixed-step holding event then checks that pair
 * against the ghost's food and raises the place event. The point's own state limits this to one
 * visit, one drop: it becomes Triggered after a request and is armed again when the finger reaches
 * another point or lifts.
 */
#include "game/placement/PlacementProjector.h"

#include "game/placement/FoodItem.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementPoint.h"
#include "game/placement/PlacementProjectors.h"
#include "game/placement/PlayerInput.h"
#include "game/placement/FoodPlacerRaycast.h"

#include <exception>

namespace game {

void PlacementProjector::Awake() {
  myFoodItem = GetComponent<FoodItem>();
  pps_ref = GetComponentInParent<PlacementProjectors>();
}

void PlacementProjector::OnEnable() {
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &PlacementProjector::ResetPositions);
  FoodPlacerRaycast::s_OnPlacementPoint_hit_event.Add(this, &PlacementProjector::SetPlacement);
  PlayerInput::s_OnUserTapandHoldingInp_FixedUpdate_event.Add(this, &PlacementProjector::SendPlaceEvent_OnDrag);
}

void PlacementProjector::OnDisable() {
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &PlacementProjector::ResetPositions);
  FoodPlacerRaycast::s_OnPlacementPoint_hit_event.Remove(this, &PlacementProjector::SetPlacement);
  PlayerInput::s_OnUserTapandHoldingInp_FixedUpdate_event.Remove(this, &PlacementProjector::SendPlaceEvent_OnDrag);
}

PlacementPoint* PlacementProjector::CurrentPlacementPoint() const { return current_PlacementPoint.Get(); }
Placement* PlacementProjector::CurrentPlacement() const { return current_Placement.Get(); }

void PlacementProjector::ResetPositions() {
  postions.clear();
  placements.clear();
}

// Hits on the same point return early, so resting on it does not arm it again. Going from point A
// to B and back to A does, which is how one stroke can stack a second food on A.
void PlacementProjector::SetPlacement(PlacementPoint* placementPoint) {
  if (placementPoint == nullptr) return;
  PlacementPoint* current = current_PlacementPoint.Get();
  if (current == placementPoint) return;
  if (current != nullptr) current->ChangeState(PlacementPointState::UnTriggered);
  current_PlacementPoint = placementPoint;
  current_Placement = placementPoint->Parent();
}

void PlacementProjector::SendPlaceEvent_OnDrag() {
  // A spot that vanished mid-stroke ends this step, not the game.
  try {
    PlacementPoint* point = current_PlacementPoint.Get();
    Placement* spot = current_Placement.Get();
    const FoodItem* food = myFoodItem.Get();
    if (point == nullptr || spot == nullptr || food == nullptr) return;
    // The holding event keeps coming while the finger rests; without this test each step could
    // request another food.
    if (point->State() != PlacementPointState::UnTriggered) return;
    const bool typesMatch = spot->Type() == food->Data().RequiredPlacementType;
    if (spot->State() != PlacementState::Used && spot->State() != PlacementState::Blocked && typesMatch) {
      // The point is marked only after the event returns. If a listener throws, the point stays
      // UnTriggered and the next step tries again.
      s_OnPlaceFoodItem_event.Invoke(spot, engine::Quaternion(1, 0, 0, 0));
      point->ChangeState(PlacementPointState::Triggered);
      postions.push_back(spot->GetTransform()->GetPosition());
      placements.emplace_back(spot);
    }
    // Right after a fill the placer's spawn guard refuses this; it lands on a later visit.
    if (spot->State() == PlacementState::Used && food->Data().CanStack && typesMatch && spot->CanBeStacked()) {
      s_OnPlaceFoodItem_event.Invoke(spot, engine::Quaternion(1, 0, 0, 0));
      point->ChangeState(PlacementPointState::Triggered);
    }
  } catch (const std::exception& error) {
    engine::Log::Warning("PlacementProjector: drop skipped: {}", error.what());
  }
}

}  // namespace game
