#pragma once
// A volume above a box's rim: while a resting food lies in it the volume is drawn (red, by its
// material), the overflow message shows and the overflow feedback plays.
#include "engine/core/Engine.h"

#include <vector>

namespace engine {
class Collider;
class Feedback;
class MeshRenderer;
}  // namespace engine

namespace game {

class FoodItem;

class OverFlowCollider : public engine::Behaviour {
 public:
  static inline engine::Event<> s_Overflowing_event;
  static inline engine::Event<> s_NotOverflowing_event;  // declared; never raised

  engine::Ref<engine::GameObject> overflowText_Gobj;
  engine::Ref<engine::Feedback> overflow_FB;

  void RemoveItems(FoodItem* foodItem);
  engine::Routine EnableRedHighlight(float delay);

  bool FoodOverflow() const { return FoodOverflow_; }
  const std::vector<engine::Ref<FoodItem>>& FoodItems() const { return m_OverFlowedItems; }

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool Lists(const FoodItem* food) const;
  void Unlist(const FoodItem* food);
  void Evaluate();

  std::vector<engine::Ref<FoodItem>> m_OverFlowedItems;
  engine::Ref<engine::MeshRenderer> meshRenderer_;
  bool FoodOverflow_ = false;
  bool calledOnce = false;
};

}  // namespace game
