#pragma once
// Free-placement preview root: the ghost of the selected food follows the box-floor point under
// the finger, turns along the drag, and (through its PlacementProjection) drops foods along the
// path. The ghosts are children of the mover `m_Transformer`.
#include "engine/core/Engine.h"
#include "game/placement/PlacementProjectionsData.h"

#include <string>
#include <vector>

namespace game {

class FoodItem;

class PlacementProjections : public engine::Behaviour {
 public:
  // Scene data.
  std::string Description;
  engine::Color m_GreenColor{0.4f, 0.9f, 0.5f, 0.5f};  // carried; the ghost is not recoloured
  engine::Color m_RedColor{0.95f, 0.3f, 0.3f, 0.5f};
  std::vector<PlacementProjectionsData> m_PPsData;
  engine::Ref<engine::Transform> m_Transformer;

  void CheckAndSet_PP(FoodItem* foodItem);
  void EnableAndMove_PP(engine::Vector3 placementPos);
  void Disable_PP();
  void ResetSelectedProjections();
  void OnLunchBoxCompleted();

  engine::Color GreenColor() const { return m_GreenColor; }
  engine::Color RedColor() const { return m_RedColor; }
  engine::GameObject* SelectedPP_Gobj() const { return SelectedPP_Gobj_; }
  FoodItem* SelectedPP_FoodItem() const;
  const std::vector<engine::Vector3>& Positions() const { return m_positions; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One of the eight horizontal directions (axes and diagonals) from a drag direction.
  static engine::Vector3 SnapDirection(engine::Vector3 direction);

  engine::Ref<engine::GameObject> SelectedPP_Gobj_;
  engine::Ref<FoodItem> SelectedPP_FoodItem_;
  std::vector<engine::Vector3> m_positions;
};

}  // namespace game
