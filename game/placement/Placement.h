#pragma once
// One authored spot on a box floor where one food of one footprint can be dropped (and, for
// stackable foods, more of the same kind stacked on it). Its anchor points and its highlight
// are children.
#include "engine/core/Engine.h"
#include "game/placement/PlacementState.h"
#include "game/placement/PlacementType.h"

#include <vector>

namespace game {

class FoodItem;

class Placement : public engine::Behaviour {
 public:
  static constexpr float maxStackSize = 0.2f;

  // Scene data.
  PlacementType type = PlacementType::none;
  engine::Ref<engine::GameObject> placementHighlight;

  void ChangeState(PlacementState placementState);
  // Sets the state without the highlight refresh, as the anchor points do when blocking.
  void SetStateDirect(PlacementState placementState);
  void AddFoodItem(FoodItem* foodItem);
  void CheckForStackingSize();
  void RemoveStackedFoodItem(FoodItem* removedFoodItem);
  void ResetStackable();
  void SetSelectedFoodItem(FoodItem* foodItem);
  void UpdatePlacementHighlight();
  void EnablePlacementHighlight();
  void DisablePlacementHighlight();
  // One of its anchor points still holds a food of another footprint.
  bool IsCoveredByOtherFootprint() const;

  PlacementType Type() const { return type; }
  PlacementState State() const { return State_; }
  int StackedItemsCount() const { return static_cast<int>(stackableFoodItems.size()); }
  const std::vector<engine::Ref<FoodItem>>& StackableFoodItems() const { return stackableFoodItems; }
  float CurrentStackSize() const { return currentStackSize; }
  bool CanBeStacked() const { return CanBeStacked_; }
  FoodItem* SelectedFoodItem() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void DropMissing();
  void EvaluateStack();
  engine::Routine EvaluateAfterActivation();

  PlacementState State_ = PlacementState::none;
  PlacementState state = PlacementState::none;  // mirror of State_
  std::vector<engine::Ref<FoodItem>> stackableFoodItems;
  float currentStackSize = 0.0f;
  bool CanBeStacked_ = true;
  engine::Ref<FoodItem> selectedFoodItem;
};

}  // namespace game
