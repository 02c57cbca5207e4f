#pragma once
// The placement root of a box: offers only the placements whose footprint matches the selected
// food, hides them all when a tray set empties, and resets them on reload.
#include "engine/core/Engine.h"

#include <vector>

namespace game {

class FoodItem;
class Placement;

class PlacementsHandler : public engine::Behaviour {
 public:
  void CheckAndEnablePlacements(FoodItem* foodItem);
  void CheckAndEnablePlacements_OnRemoved(FoodItem* foodItem);
  void DisableAllPlacements();
  void ResetAllPlacements();
  void SetSelectedFoodItem(FoodItem* foodItem);

  const std::vector<Placement*>& AllPlacements() const { return allPlacements; }
  FoodItem* SelectedFoodItem() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;

 private:
  void Subscribe();
  void Unsubscribe();

  std::vector<Placement*> allPlacements;
  engine::Ref<FoodItem> selectedFoodItem;
  bool subscribed_ = false;
};

}  // namespace game
