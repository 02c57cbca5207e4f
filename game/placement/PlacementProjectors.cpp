/*
 * Keeps one selected ghost and places it on the anchor point the finger hits. Selecting a food
 * looks up its ghost in m_PPsData and hides it; a point position then shows it and moves the
 * shared parent m_Transformer, without turning it. Release and an emptied set only hide the ghost,
 * while unselecting or completing the box also clears the selection, after which point hits do
 * nothing.
 */
#include "game/placement/PlacementProjectors.h"

#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/FoodPlacerRaycast.h"
#include "game/placement/PlayerInput.h"

namespace game {

// The ghost is chosen before it is hidden: both handlers share the selection event, in this order.
void PlacementProjectors::OnEnable() {
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &PlacementProjectors::CheckAndSet_PP);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &PlacementProjectors::Disable_PP);
  FoodItemSet::s_FoodItemSet_UnSelected_event.Add(this, &PlacementProjectors::ResetSelectedProjections);
  // Selecting alone shows no ghost: it stays hidden until a point position arrives. The event
  // passes a food, so this binds the overload that takes one.
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &PlacementProjectors::Disable_PP);
  FoodPlacerRaycast::s_OnPlacementPoint_Pos_event.Add(this, &PlacementProjectors::EnableAndMove_PP);
  LunchBox::s_OnLunchBoxCompleted_event.Add(this, &PlacementProjectors::OLunchBoxCompletd);
  FoodItemSet::s_FoodItemSet_Empty_event.Add(this, &PlacementProjectors::Disable_PP);
}

void PlacementProjectors::OnDisable() {
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &PlacementProjectors::CheckAndSet_PP);
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &PlacementProjectors::Disable_PP);
  FoodItemSet::s_FoodItemSet_UnSelected_event.Remove(this, &PlacementProjectors::ResetSelectedProjections);
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &PlacementProjectors::Disable_PP);
  FoodPlacerRaycast::s_OnPlacementPoint_Pos_event.Remove(this, &PlacementProjectors::EnableAndMove_PP);
  LunchBox::s_OnLunchBoxCompleted_event.Remove(this, &PlacementProjectors::OLunchBoxCompletd);
  FoodItemSet::s_FoodItemSet_Empty_event.Remove(this, &PlacementProjectors::Disable_PP);
}

FoodItem* PlacementProjectors::SelectedPP_FoodItem() const { return SelectedPP_FoodItem_.Get(); }

// Without a row for the food's type the earlier ghost stays selected; with several, the last one
// wins.
void PlacementProjectors::CheckAndSet_PP(FoodItem* foodItem) {
  if (foodItem == nullptr) return;
  for (const PlacementProjectionsData& row : m_PPsData) {
    if (row.FoodItemType != foodItem->Data().Type) continue;
    SelectedPP_Gobj_ = row.PP_Gobj;
    SelectedPP_FoodItem_ = foodItem;
  }
}

// Keeps SelectedPP_Gobj_, so the next point hit can show the same ghost again.
void PlacementProjectors::Disable_PP() {
  if (engine::GameObject* ghost = SelectedPP_Gobj_.Get()) ghost->SetActive(false);
}

void PlacementProjectors::Disable_PP(FoodItem*) { Disable_PP(); }

void PlacementProjectors::ResetSelectedProjections() {
  // Hiding comes first because it reaches the ghost through the reference cleared next.
  Disable_PP();
  SelectedPP_Gobj_ = nullptr;
  SelectedPP_FoodItem_ = nullptr;
}

void PlacementProjectors::EnableAndMove_PP(engine::Vector3 placePos) {
  engine::GameObject* ghost = SelectedPP_Gobj_.Get();
  if (ghost == nullptr) return;
  if (!ghost->ActiveSelf()) ghost->SetActive(true);
  // The ghost is shown even without a mover; it then stays where it is.
  if (engine::Transform* mover = m_Transformer.Get()) mover->SetPosition(placePos);
}

void PlacementProjectors::OLunchBoxCompletd() { ResetSelectedProjections(); }

}  // namespace game
