#pragma once
// The spots of one tray of a stacked box: all off while the tray is in the stack; while it is out,
// only those of the picked food's footprint are on. Reload clears only this tray.
#include "engine/core/Engine.h"

#include <vector>

namespace game {

class FoodItem;
class LunchBoxStackLayer;
class Placement;

class PlacementsHandlerStackLayer : public engine::Behaviour {
 public:
  void CheckAndEnablePlacements(FoodItem* foodItem);
  void SetSelectedFoodItem(FoodItem* foodItem);
  void CheckAndEnablePlacements_OnRemoved(FoodItem* foodItem);
  void OnLayerSelected();
  void DisableAllPlacements();
  void ResetAllPlacements();

  const std::vector<Placement*>& AllPlacements() const { return allPlacements; }
  FoodItem* SelectedFoodItem() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool LayerSelected() const;
  void ApplyMatching(const FoodItem& foodItem);

  std::vector<Placement*> allPlacements;
  engine::Ref<FoodItem> selectedFoodItem;
  engine::Ref<LunchBoxStackLayer> lbStackLayer;
};

}  // namespace game
