#pragma once
// Grid-placement preview root: the ghost of the selected food snaps to the anchor point under the
// finger. The ghosts are children of the mover `m_Transformer`.
#include "engine/core/Engine.h"
#include "game/placement/PlacementProjectionsData.h"

#include <vector>

namespace game {

class FoodItem;

class PlacementProjectors : public engine::Behaviour {
 public:
  engine::Color m_GreenColor{0.4f, 0.9f, 0.5f, 0.5f};  // carried
  engine::Color m_RedColor{0.95f, 0.3f, 0.3f, 0.5f};
  std::vector<PlacementProjectionsData> m_PPsData;
  engine::Ref<engine::Transform> m_Transformer;

  void CheckAndSet_PP(FoodItem* foodItem);
  void Disable_PP();
  void Disable_PP(FoodItem* foodItem);
  void ResetSelectedProjections();
  void EnableAndMove_PP(engine::Vector3 placePos);
  void OLunchBoxCompletd();

  engine::GameObject* SelectedPP_Gobj() const { return SelectedPP_Gobj_; }
  FoodItem* SelectedPP_FoodItem() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::GameObject> SelectedPP_Gobj_;
  engine::Ref<FoodItem> SelectedPP_FoodItem_;
};

}  // namespace game
