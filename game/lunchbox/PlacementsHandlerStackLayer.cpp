/*
 * Decides which food spots of one tray are active. When a food is selected, the tray in use turns
 * on the spots of the type that food requires and turns off the rest, then remembers the food. The
 * remembered food lets the same matching run again after a removal or once the tray has slid out.
 * Selection, reload and removal events are static and reach the handlers of all enabled trays, so
 * these handlers act only while their own layer is selected.
 */
#include "game/lunchbox/PlacementsHandlerStackLayer.h"

#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/Placement.h"

namespace game {

FoodItem* PlacementsHandlerStackLayer::SelectedFoodItem() const { return selectedFoodItem.Get(); }

void PlacementsHandlerStackLayer::Start() {
  // Gathered once, so spots added later are not managed; before this runs the list is empty and
  // the loops below do nothing.
  allPlacements = GetComponentsInChildren<Placement>(true);
  DisableAllPlacements();
}

// The matching runs before the item is remembered, as the shared placements handler does it.
void PlacementsHandlerStackLayer::OnEnable() {
  // Found before subscribing, because two of the events belong to the layer itself; without a
  // layer the handler never counts as selected.
  if (!lbStackLayer) lbStackLayer = GetComponent<LunchBoxStackLayer>();
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &PlacementsHandlerStackLayer::CheckAndEnablePlacements);
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &PlacementsHandlerStackLayer::SetSelectedFoodItem);
  FoodPlacer::s_ReloadButtonClicked_event.Add(this, &PlacementsHandlerStackLayer::ResetAllPlacements);
  FoodItemSet::s_FoodItemSet_Empty_event.Add(this, &PlacementsHandlerStackLayer::DisableAllPlacements);
  LunchBox::s_FoodItemRemoved_event.Add(this, &PlacementsHandlerStackLayer::CheckAndEnablePlacements_OnRemoved);
  if (LunchBoxStackLayer* layer = lbStackLayer.Get()) {
    layer->OnDisSelected_event.Add(this, &PlacementsHandlerStackLayer::DisableAllPlacements);
    layer->OnSelected_event.Add(this, &PlacementsHandlerStackLayer::OnLayerSelected);
  }
}

void PlacementsHandlerStackLayer::OnDisable() {
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &PlacementsHandlerStackLayer::CheckAndEnablePlacements);
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &PlacementsHandlerStackLayer::SetSelectedFoodItem);
  FoodPlacer::s_ReloadButtonClicked_event.Remove(this, &PlacementsHandlerStackLayer::ResetAllPlacements);
  FoodItemSet::s_FoodItemSet_Empty_event.Remove(this, &PlacementsHandlerStackLayer::DisableAllPlacements);
  LunchBox::s_FoodItemRemoved_event.Remove(this, &PlacementsHandlerStackLayer::CheckAndEnablePlacements_OnRemoved);
  if (LunchBoxStackLayer* layer = lbStackLayer.Get()) {
    layer->OnDisSelected_event.Remove(this, &PlacementsHandlerStackLayer::DisableAllPlacements);
    layer->OnSelected_event.Remove(this, &PlacementsHandlerStackLayer::OnLayerSelected);
  }
}

bool PlacementsHandlerStackLayer::LayerSelected() const {
  const LunchBoxStackLayer* layer = lbStackLayer.Get();
  return layer != nullptr && layer->IsSelected;
}

void PlacementsHandlerStackLayer::ApplyMatching(const FoodItem& foodItem) {
  const PlacementType wanted = foodItem.Data().RequiredPlacementType;
  for (Placement* placement : allPlacements) {
    // The list outlives its entries, so a spot destroyed since Start has to be skipped. Spots of
    // another type are switched off here, not just left alone.
    if (!placement->IsDestroyed()) placement->GetGameObject()->SetActive(placement->Type() == wanted);
  }
}

void PlacementsHandlerStackLayer::CheckAndEnablePlacements(FoodItem* foodItem) {
  if (foodItem != nullptr && LayerSelected()) ApplyMatching(*foodItem);
}

// A null selection clears the remembered food, while CheckAndEnablePlacements ignores null and
// leaves the active spots as they are.
void PlacementsHandlerStackLayer::SetSelectedFoodItem(FoodItem* foodItem) {
  if (LayerSelected()) selectedFoodItem = foodItem;
}

// The removed food does not matter here: the spots are matched again to the food still selected,
// and nothing changes if none is remembered.
void PlacementsHandlerStackLayer::CheckAndEnablePlacements_OnRemoved(FoodItem*) {
  if (const FoodItem* remembered = selectedFoodItem.Get(); remembered && LayerSelected()) ApplyMatching(*remembered);
}

void PlacementsHandlerStackLayer::OnLayerSelected() {
  // The layer raises this event whichever tray came out, so the selection check keeps the spots of
  // the other trays off.
  if (const FoodItem* remembered = selectedFoodItem.Get(); remembered && LayerSelected()) ApplyMatching(*remembered);
}

// Has no selection check, since it must also work from Start, on an emptied food set and just
// after the layer was deselected. The remembered food is kept, so a later match can bring spots
// back.
void PlacementsHandlerStackLayer::DisableAllPlacements() {
  for (Placement* placement : allPlacements) {
    if (!placement->IsDestroyed()) placement->GetGameObject()->SetActive(false);
  }
}

void PlacementsHandlerStackLayer::ResetAllPlacements() {
  // A reload frees the spots of the tray in use only; those of the other trays keep their state.
  if (!LayerSelected()) return;
  for (Placement* placement : allPlacements) {
    if (placement->IsDestroyed()) continue;
    placement->ResetStackable();
    placement->SetStateDirect(PlacementState::NotUsed);
    placement->UpdatePlacementHighlight();
  }
}

}  // namespace game
