/*
 * Decides which placements of the box are active. Start collects them once and hides them; from
 * then on a selected food shows those of its footprint, and an emptied set hides them all. The
 * selection is remembered so that the choice can be applied again when a food leaves the box.
 * Reload resets the placements' state but not which of them are shown.
 */
#include "game/placement/PlacementsHandler.h"

#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/Placement.h"

namespace game {

void PlacementsHandler::Start() {
  // The argument true includes inactive children, so spots already hidden in the scene are found
  // as well.
  allPlacements = GetComponentsInChildren<Placement>(true);
  for (Placement* placement : allPlacements) placement->GetGameObject()->SetActive(false);
}

void PlacementsHandler::OnEnable() { Subscribe(); }
void PlacementsHandler::OnDisable() { Unsubscribe(); }
void PlacementsHandler::OnDestroy() { Unsubscribe(); }

void PlacementsHandler::Subscribe() {
  // OnDisable and OnDestroy both unsubscribe; the flag makes the second call do nothing and keeps
  // handlers from being added twice.
  if (subscribed_) return;
  subscribed_ = true;
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &PlacementsHandler::CheckAndEnablePlacements);
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &PlacementsHandler::SetSelectedFoodItem);
  FoodItemSet::s_FoodItemSet_Empty_event.Add(this, &PlacementsHandler::DisableAllPlacements);
  LunchBox::s_FoodItemRemoved_event.Add(this, &PlacementsHandler::CheckAndEnablePlacements_OnRemoved);
  FoodPlacer::s_ReloadButtonClicked_event.Add(this, &PlacementsHandler::ResetAllPlacements);
}

void PlacementsHandler::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &PlacementsHandler::CheckAndEnablePlacements);
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &PlacementsHandler::SetSelectedFoodItem);
  FoodItemSet::s_FoodItemSet_Empty_event.Remove(this, &PlacementsHandler::DisableAllPlacements);
  LunchBox::s_FoodItemRemoved_event.Remove(this, &PlacementsHandler::CheckAndEnablePlacements_OnRemoved);
  FoodPlacer::s_ReloadButtonClicked_event.Remove(this, &PlacementsHandler::ResetAllPlacements);
}

FoodItem* PlacementsHandler::SelectedFoodItem() const { return selectedFoodItem.Get(); }

void PlacementsHandler::CheckAndEnablePlacements(FoodItem* foodItem) {
  if (foodItem == nullptr) return;
  const PlacementType wanted = foodItem->Data().RequiredPlacementType;
  for (Placement* placement : allPlacements) {
    if (placement->IsDestroyed()) continue;
    // The match is exact: a one_two food hides two_one spots, although they are the same shape
    // turned. Showing a spot again also lets its anchor points look for foods lying on them.
    placement->GetGameObject()->SetActive(placement->Type() == wanted);
  }
}

// The removed food does not matter here, only the selected one. That selection outlasts
// DisableAllPlacements, so taking a food out after the set ran empty brings the matching spots
// back.
void PlacementsHandler::CheckAndEnablePlacements_OnRemoved(FoodItem*) {
  if (FoodItem* selected = selectedFoodItem.Get()) CheckAndEnablePlacements(selected);
}

void PlacementsHandler::DisableAllPlacements() {
  for (Placement* placement : allPlacements) {
    if (!placement->IsDestroyed()) placement->GetGameObject()->SetActive(false);
  }
}

// Covers hidden placements too, so a footprint selected later starts out free. The highlight is
// updated after the state, the same order PlacementPoint uses when it frees a spot.
void PlacementsHandler::ResetAllPlacements() {
  for (Placement* placement : allPlacements) {
    if (placement->IsDestroyed()) continue;
    placement->ResetStackable();
    placement->ChangeState(PlacementState::NotUsed);
    placement->UpdatePlacementHighlight();
  }
}

void PlacementsHandler::SetSelectedFoodItem(FoodItem* foodItem) { selectedFoodItem = foodItem; }

}  // namespace game
