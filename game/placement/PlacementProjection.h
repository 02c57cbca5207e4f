#pragma once
// A free-placement ghost: drops foods at its own position while the finger drags (one after the
// first 0.01 units, then one per SpawnOffset travelled) or one where the finger lifts, and never
// while it touches a box wall or a divider.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

class FoodItem;
class PlacementProjections;

class PlacementProjection : public engine::Behaviour {
 public:
  using PlaceFoodItem = engine::Event<engine::Vector3, engine::Quaternion>;
  static inline PlaceFoodItem s_OnPlaceFoodItem_event;

  void SendPlacementEvent_OnDrag();
  void SendPlacementEvent_OnRelease();
  void ResetPositions();

  bool BordersTouching() const { return bordersTouching; }
  bool FoodTouching() const { return foodTouching; }
  const std::vector<engine::Vector3>& Positions() const { return postions; }

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool IsBorder(engine::Collider& other);
  static bool IsFood(engine::Collider& other);
  void RequestSpawnHere();

  bool bordersTouching = false;
  bool foodTouching = false;
  engine::Ref<FoodItem> foodItem;
  std::vector<engine::Vector3> postions;
  engine::Ref<PlacementProjections> pps_ref;
};

}  // namespace game
