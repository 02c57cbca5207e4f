#pragma once
// A grid-placement ghost: each time the finger reaches an untriggered anchor point of a free spot
// of its food's footprint it requests one food on that spot, and on a spot already holding
// stackable foods of the footprint one more on top while the stack allows.
#include "engine/core/Engine.h"

#include <vector>

namespace game {

class FoodItem;
class Placement;
class PlacementPoint;
class PlacementProjectors;

class PlacementProjector : public engine::Behaviour {
 public:
  using PlaceFoodItem = engine::Event<Placement*, engine::Quaternion>;
  static inline PlaceFoodItem s_OnPlaceFoodItem_event;

  void ResetPositions();
  void SetPlacement(PlacementPoint* placementPoint);
  void SendPlaceEvent_OnDrag();

  PlacementPoint* CurrentPlacementPoint() const;
  Placement* CurrentPlacement() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<FoodItem> myFoodItem;
  engine::Ref<PlacementPoint> current_PlacementPoint;
  engine::Ref<Placement> current_Placement;
  std::vector<engine::Vector3> postions;
  std::vector<engine::Ref<Placement>> placements;
  engine::Ref<PlacementProjectors> pps_ref;
};

}  // namespace game
