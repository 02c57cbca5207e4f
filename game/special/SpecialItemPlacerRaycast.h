#pragma once
// The special-item placer's rays, run every frame the finger is held: the placer follows the
// finger, picks the tray item under it and looks straight down for a target of the carried
// item's layer code.
#include "engine/core/Engine.h"

namespace game {

class SpecialItemPlacer;

class SpecialItemPlacerRaycast : public engine::Behaviour {
 public:
  float m_RayDistance = 15.0f;
  int specialItem_Layer = 0;       // masks; unset ones default to the layers they are meant to see
  int placementCollider_layer = 0;
  engine::Ref<SpecialItemPlacer> specialItemPlacer_ref;

  void SnapOnInitialClick();
  void RaycastToPickOneItem();
  void RaycastOnPlacementCollider();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
