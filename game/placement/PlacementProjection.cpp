/*
 * Turns one finger stroke into requests to spawn foods at the ghost's own position. While the
 * finger holds, the drag handler records positions in `postions` and raises the place event as the
 * distance grows. On release the length of that list tells whether the finger ever moved, and the
 * list is then cleared for the next stroke. The trigger callbacks maintain `bordersTouching`, and
 * both handlers do nothing while it is set.
 */
#include "game/placement/PlacementProjection.h"

#include "engine/physics/Collider.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/placement/FoodItem.h"
#include "game/placement/PlacementProjections.h"
#include "game/placement/PlayerInput.h"
#include "game/placement/TagsAndLayers.h"

namespace game {
namespace {
constexpr float kFirstDropDistance = 0.01f;
}

void PlacementProjection::Awake() {
  foodItem = GetComponent<FoodItem>();
  pps_ref = GetComponentInParent<PlacementProjections>();
}

void PlacementProjection::OnEnable() {
  PlayerInput::s_OnUserTapandHoldingInp_event.Add(this, &PlacementProjection::SendPlacementEvent_OnDrag);
  // Added before ResetPositions because it reads `postions`: with the list already cleared, a
  // finger that never moved would drop nothing.
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &PlacementProjection::SendPlacementEvent_OnRelease);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &PlacementProjection::ResetPositions);
}

void PlacementProjection::OnDisable() {
  PlayerInput::s_OnUserTapandHoldingInp_event.Remove(this, &PlacementProjection::SendPlacementEvent_OnDrag);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &PlacementProjection::SendPlacementEvent_OnRelease);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &PlacementProjection::ResetPositions);
}

void PlacementProjection::RequestSpawnHere() {
  s_OnPlaceFoodItem_event.Invoke(GetTransform()->GetPosition(), GetTransform()->GetRotation());
}

void PlacementProjection::SendPlacementEvent_OnDrag() {
  const FoodItem* food = foodItem.Get();
  if (food == nullptr || bordersTouching || food->Data().TapAndReleaseToPlaceOnly) return;
  const engine::Vector3 here = GetTransform()->GetPosition();
  // With a SpawnOffset of 0.3, a stroke from x = 0 stores 0, drops at 0.02 (more than 0.01 away)
  // and drops next beyond 0.32. Storing `here` before the request makes the distance in the last
  // test 0, so the first drop does not cause a second one in the same call.
  if (postions.empty()) postions.push_back(here);
  if (postions.size() == 1 && glm::distance(here, postions.front()) > kFirstDropDistance) {
    postions.push_back(here);
    RequestSpawnHere();
  }
  if (glm::distance(here, postions.back()) > food->Data().SpawnOffset) {
    postions.push_back(here);
    RequestSpawnHere();
  }
}

void PlacementProjection::SendPlacementEvent_OnRelease() {
  const FoodItem* food = foodItem.Get();
  if (food == nullptr || bordersTouching) return;
  const bool tapOnly = food->Data().TapAndReleaseToPlaceOnly;
  // A finger that never moved drops exactly one food where it lifts.
  if (!tapOnly && postions.size() == 1) RequestSpawnHere();
  if (tapOnly) RequestSpawnHere();
}

void PlacementProjection::ResetPositions() { postions.clear(); }

bool PlacementProjection::IsBorder(engine::Collider& other) {
  const int layer = other.GetGameObject()->GetLayer();
  if (layer == TagsAndLayers::Layer(TagsAndLayers::LunchBoxDivider)) return true;
  if (layer != TagsAndLayers::Layer(TagsAndLayers::LunchBox)) return false;
  // On the LunchBox layer just these two body parts count as walls; a collider with another part,
  // or with no LunchBoxPart, does not stop drops.
  const LunchBoxPart* part = other.GetGameObject()->GetComponent<LunchBoxPart>();
  return part && (part->Part() == LunchBoxParts::Body1 || part->Part() == LunchBoxParts::Body2);
}

bool PlacementProjection::IsFood(engine::Collider& other) {
  return other.GetGameObject()->GetLayer() == TagsAndLayers::Layer(TagsAndLayers::FoodItem);
}

// Raised on stay, not on enter: leaving one wall clears the flag, and a second wall still touched
// sets it again with its next report.
void PlacementProjection::OnTriggerStay(engine::Collider& other) {
  if (IsBorder(other)) bordersTouching = true;
  if (IsFood(other)) foodTouching = true;
}

void PlacementProjection::OnTriggerExit(engine::Collider& other) {
  if (IsBorder(other)) bordersTouching = false;
  if (IsFood(other)) foodTouching = false;
}

}  // namespace game
