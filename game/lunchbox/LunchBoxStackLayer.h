#pragma once
// One tray of a stacked box: a tap on it asks the stack to slide it out, and the food placed
// while it is out rides with it from then on.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxStackedState.h"

#include <vector>

namespace game {

class FoodItem;
class LunchBoxStacked;

class LunchBoxStackLayer : public engine::Behaviour {
 public:
  // Scene data.
  LBStackLayerType Type = LBStackLayerType::none;
  engine::Ref<engine::Transform> foodItems_Holder;

  bool IsSelected = false;
  engine::Event<> OnSelected_event;
  engine::Event<> OnDisSelected_event;

  const std::vector<engine::Ref<FoodItem>>& FoodItems() const { return foodItems; }
  std::vector<engine::Ref<FoodItem>>& FoodItems() { return foodItems; }
  LunchBoxStacked* Stack() const;

  // A tap hit this tray.
  void SetParent_SelectedLayer();
  void AddItems(FoodItem* foodItem);
  void OnLBStackedState(LunchBoxStackedState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Settled food is held to its tray while the tray moves, so it travels with it.
  void HoldFoodsToTray();

  std::vector<engine::Ref<FoodItem>> foodItems;
  engine::Ref<LunchBoxStacked> lunchBoxStacked_ref_Parent;
};

}  // namespace game
