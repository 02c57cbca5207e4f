#pragma once
// An anchor point of a placement: a small trigger volume on the layer "PlacementPoint" that the
// picking ray hits. A food of another footprint resting in it blocks the placement.
#include "engine/core/Engine.h"
#include "game/placement/PlacementPointState.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class FoodItem;
class Placement;

class PlacementPoint : public engine::Behaviour {
 public:
  void ChangeState(PlacementPointState state);
  void OnReleased();
  void OnRemovedFoodItem(FoodItem* foodItem);
  void CheckForBlockage();

  Placement* Parent() const;
  PlacementPointState State() const { return State_; }
  const std::vector<engine::Ref<FoodItem>>& BlockedFoods() const { return blockedFoods; }

  void OnTriggerStay(engine::Collider& other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void FindParent();
  void FindFoodsLyingHere();
  void BlockBy(FoodItem* food);

  PlacementPointState State_ = PlacementPointState::UnTriggered;
  PlacementPointState state_ = PlacementPointState::UnTriggered;  // mirror
  engine::Ref<Placement> Parent_;
  std::vector<engine::Ref<FoodItem>> blockedFoods;
};

}  // namespace game
