#include "game/placement/Placement.h"

#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/PlacementPoint.h"

#include <algorithm>
#include <exception>

namespace game {

void Placement::Start() { CanBeStacked_ = true; }

// A placement subscribes anew each time it is activated for a selection, so its undo handler runs
// after the lunch box's: the box takes the food out of this spot's list before it re-evaluates.
void Placement::OnEnable() {
  DropMissing();
  LunchBox::s_FoodItemRemoved_event.Add(this, &Placement::RemoveStackedFoodItem);
  FoodPlacer::s_SelectedFoodItem_event.Add(this, &Placement::SetSelectedFoodItem);
  FoodPlacer::s_UndoButtonClicked_event.Add(this, &Placement::CheckForStackingSize);
  FoodPlacer::s_ReloadButtonClicked_event.Add(this, &Placement::CheckForStackingSize);
  StartCoroutine(EvaluateAfterActivation());
}

void Placement::OnDisable() {
  LunchBox::s_FoodItemRemoved_event.Remove(this, &Placement::RemoveStackedFoodItem);
  FoodPlacer::s_SelectedFoodItem_event.Remove(this, &Placement::SetSelectedFoodItem);
  FoodPlacer::s_UndoButtonClicked_event.Remove(this, &Placement::CheckForStackingSize);
  FoodPlacer::s_ReloadButtonClicked_event.Remove(this, &Placement::CheckForStackingSize);
}

engine::Routine Placement::EvaluateAfterActivation() {
  co_await engine::Seconds(0.1f);
  CheckForStackingSize();
  UpdatePlacementHighlight();
}

FoodItem* Placement::SelectedFoodItem() const { return selectedFoodItem.Get(); }

void Placement::SetStateDirect(PlacementState placementState) {
  State_ = placementState;
  state = placementState;
}

void Placement::ChangeState(PlacementState placementState) {
  if (placementState != State_) SetStateDirect(placementState);
  switch (placementState) {
    case PlacementState::NotUsed:
    case PlacementState::Used: UpdatePlacementHighlight(); break;
    case PlacementState::Blocked: DisablePlacementHighlight(); break;
    case PlacementState::none: break;
  }
}

void Placement::DropMissing() {
  std::erase_if(stackableFoodItems, [](const engine::Ref<FoodItem>& food) { return !food; });
}

void Placement::AddFoodItem(FoodItem* foodItem) {
  if (foodItem == nullptr) return;
  const bool listed = std::any_of(stackableFoodItems.begin(), stackableFoodItems.end(),
                                  [foodItem](const engine::Ref<FoodItem>& f) { return f.Get() == foodItem; });
  if (!listed) stackableFoodItems.emplace_back(foodItem);
  CheckForStackingSize();
}

void Placement::CheckForStackingSize() {
  // A broken entry must not take the spot down with it: what was computed so far stays.
  try {
    EvaluateStack();
  } catch (const std::exception& error) {
    engine::Log::Warning("Placement \"{}\": stack evaluation stopped: {}", GetName(), error.what());
  }
}

void Placement::EvaluateStack() {
  currentStackSize = 0.0f;
  DropMissing();
  for (const engine::Ref<FoodItem>& food : stackableFoodItems) {
    if (!food->Data().CanStack) CanBeStacked_ = false;
    currentStackSize += food->GetTransform()->GetLocalScale().y * 0.5f;
  }
  // Exactly at the limit the flag keeps whatever it was.
  if (!stackableFoodItems.empty() && stackableFoodItems.front()->Data().CanStack &&
      currentStackSize != maxStackSize) {
    CanBeStacked_ = currentStackSize < maxStackSize;
  }
  // An empty spot that a food of another footprint still covers stays blocked: freeing it here
  // would let the grid preview drop into it before the next physics step blocks it again.
  if (IsCoveredByOtherFootprint()) {
    SetStateDirect(PlacementState::Blocked);
    DisablePlacementHighlight();
    return;
  }
  if (stackableFoodItems.empty()) {
    if (State_ != PlacementState::NotUsed) SetStateDirect(PlacementState::NotUsed);
    UpdatePlacementHighlight();
  }
  UpdatePlacementHighlight();
}

bool Placement::IsCoveredByOtherFootprint() const {
  for (const PlacementPoint* point : GetComponentsInChildren<PlacementPoint>(true)) {
    if (point->Parent() != this) continue;
    // Foods taken out of the box read as gone at once; only those still lying here cover it.
    for (const engine::Ref<FoodItem>& food : point->BlockedFoods()) {
      if (food) return true;
    }
  }
  return false;
}

void Placement::RemoveStackedFoodItem(FoodItem* removedFoodItem) {
  DropMissing();
  const auto it = std::find_if(stackableFoodItems.begin(), stackableFoodItems.end(),
                               [removedFoodItem](const engine::Ref<FoodItem>& f) { return f.Get() == removedFoodItem; });
  if (it == stackableFoodItems.end()) return;
  stackableFoodItems.erase(it);
  CanBeStacked_ = true;
}

void Placement::ResetStackable() {
  stackableFoodItems.clear();
  currentStackSize = 0.0f;
  CanBeStacked_ = true;
}

void Placement::SetSelectedFoodItem(FoodItem* foodItem) {
  selectedFoodItem = foodItem;
  UpdatePlacementHighlight();
}

void Placement::UpdatePlacementHighlight() {
  const FoodItem* selected = selectedFoodItem.Get();
  const bool holdsFood = !stackableFoodItems.empty();
  // Later rules override earlier ones; when none applies the highlight stays as it is.
  if (selected && CanBeStacked_ && !selected->Data().CanStack && holdsFood) DisablePlacementHighlight();
  if (!CanBeStacked_ && holdsFood) DisablePlacementHighlight();
  if (selected && CanBeStacked_ && selected->Data().CanStack) EnablePlacementHighlight();
  if (!holdsFood) EnablePlacementHighlight();
}

void Placement::EnablePlacementHighlight() {
  if (engine::GameObject* highlight = placementHighlight.Get()) highlight->SetActive(true);
}

void Placement::DisablePlacementHighlight() {
  if (engine::GameObject* highlight = placementHighlight.Get()) highlight->SetActive(false);
}

}  // namespace game
