#pragma once
// A piece of food: a real one in the box, a display copy on the tray or a preview ghost. Its kind
// and behaviour come from the shared FoodItemData record.
#include "engine/core/Engine.h"
#include "game/placement/FoodItemData.h"
#include "game/placement/FoodItemState.h"

#include <memory>

namespace engine {
class Rigidbody;
class Feedback;
}  // namespace engine

namespace game {

class Placement;

class FoodItem : public engine::Behaviour {
 public:
  FoodItemState State() const { return State_; }
  const FoodItemData& Data() const;
  const std::shared_ptr<const FoodItemData>& DataRecord() const { return m_FoodItemData; }
  void SetData(std::shared_ptr<const FoodItemData> data) { m_FoodItemData = std::move(data); }

  // Applies `state` after `delay` seconds; `Placed` hands the food to physics.
  void ChangeState(FoodItemState state, float delay);
  void SetMyPlacement(Placement* placement);
  Placement* MyPlacement() const;
  // Waits half a second and does nothing else; kept for the prefabs that name it.
  engine::Routine SetAsKinamatic();

  engine::Ref<engine::Feedback> foodEnabled_FB;  // the pop-in, played once at start

 protected:
  void Start() override;

 private:
  engine::Routine DelayChangeState(FoodItemState state, float delay);
  void ApplyState(FoodItemState state);

  FoodItemState State_ = FoodItemState::none;
  std::shared_ptr<const FoodItemData> m_FoodItemData;
  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Ref<Placement> MyPlacement_;
};

}  // namespace game
