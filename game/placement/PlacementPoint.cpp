#include "game/placement/PlacementPoint.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/Placement.h"
#include "game/placement/PlayerInput.h"
#include "game/placement/TagsAndLayers.h"

#include <algorithm>

namespace game {

void PlacementPoint::FindParent() {
  engine::Transform* parent = GetTransform()->GetParent();
  Parent_ = parent ? parent->GetGameObject()->GetComponentInParent<Placement>() : nullptr;
}

void PlacementPoint::Start() {
  if (!Parent_) FindParent();
}

void PlacementPoint::OnEnable() {
  ChangeState(PlacementPointState::UnTriggered);
  PlayerInput::s_OnUserReleasedInp_event.Add(this, &PlacementPoint::OnReleased);
  LunchBox::s_FoodItemRemoved_event.Add(this, &PlacementPoint::OnRemovedFoodItem);
  if (!Parent_) FindParent();
  FindFoodsLyingHere();
  if (Parent_) CheckForBlockage();
}

void PlacementPoint::OnDisable() {
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &PlacementPoint::OnReleased);
  LunchBox::s_FoodItemRemoved_event.Remove(this, &PlacementPoint::OnRemovedFoodItem);
  // Foods may be undone while the point is hidden; it looks again when it is back.
  blockedFoods.clear();
}

Placement* PlacementPoint::Parent() const { return Parent_.Get(); }

void PlacementPoint::ChangeState(PlacementPointState state) {
  if (state == State_) return;
  State_ = state;
  state_ = state;
}

void PlacementPoint::OnReleased() { ChangeState(PlacementPointState::UnTriggered); }

void PlacementPoint::OnTriggerStay(engine::Collider& other) {
  if (other.GetGameObject()->GetLayer() != TagsAndLayers::Layer(TagsAndLayers::FoodItem)) return;
  BlockBy(other.GetGameObject()->GetComponentInParent<FoodItem>());
}

// A spot shown again must not wait for the next physics step to learn what lies on it: a drop in
// the frames before that would land on top of the foods already there. A grid food covers the
// middle of every cell it lies over, so a ray up the middle of the volume meets each of them. It
// starts a little below the volume because a ray does not see a shape it starts inside, and a
// food resting on the floor starts right at the volume's bottom.
void PlacementPoint::FindFoodsLyingHere() {
  const auto* volume = GetComponent<engine::BoxCollider>();
  if (Parent_ == nullptr || volume == nullptr) return;
  const engine::Transform* t = GetTransform();
  const float height = volume->GetSize().y;
  const engine::Vector3 from = t->TransformPoint(volume->GetCenter() - engine::Vector3(0, height, 0));
  const engine::Vector3 to = t->TransformPoint(volume->GetCenter() + engine::Vector3(0, height * 0.5f, 0));
  const int foods = TagsAndLayers::Mask(TagsAndLayers::FoodItem);
  const auto hits = engine::Physics::RaycastAll({from, to - from}, glm::length(to - from), foods, false);
  for (const engine::RaycastHit& hit : hits) {
    BlockBy(hit.collider->GetGameObject()->GetComponentInParent<FoodItem>());
  }
}

void PlacementPoint::BlockBy(FoodItem* food) {
  Placement* parent = Parent_.Get();
  // A food taken out of the box lingers in the physics world until the end of its frame.
  if (parent == nullptr || food == nullptr || food->IsDestroyed() ||
      food->Data().RequiredPlacementType == parent->Type()) {
    return;
  }
  parent->SetStateDirect(PlacementState::Blocked);
  parent->DisablePlacementHighlight();
  const bool listed = std::any_of(blockedFoods.begin(), blockedFoods.end(),
                                  [food](const engine::Ref<FoodItem>& f) { return f.Get() == food; });
  if (!listed) blockedFoods.emplace_back(food);
}

void PlacementPoint::OnRemovedFoodItem(FoodItem* foodItem) {
  std::erase_if(blockedFoods, [foodItem](const engine::Ref<FoodItem>& f) { return !f || f.Get() == foodItem; });
  Placement* parent = Parent_.Get();
  if (blockedFoods.empty() && parent && parent->State() == PlacementState::Blocked &&
      !parent->IsCoveredByOtherFootprint()) {
    parent->SetStateDirect(PlacementState::NotUsed);
    parent->UpdatePlacementHighlight();
  }
}

void PlacementPoint::CheckForBlockage() {
  Placement* parent = Parent_.Get();
  if (parent == nullptr) return;
  if (blockedFoods.empty() && parent->State() == PlacementState::Blocked) {
    parent->SetStateDirect(PlacementState::NotUsed);
    parent->UpdatePlacementHighlight();
  }
}

}  // namespace game
