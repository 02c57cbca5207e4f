#include "game/placement/PlacementPoint.h"

#include "engine/physics/Collider.h"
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
  if (Parent_) CheckForBlockage();
}

void PlacementPoint::OnDisable() {
  PlayerInput::s_OnUserReleasedInp_event.Remove(this, &PlacementPoint::OnReleased);
  LunchBox::s_FoodItemRemoved_event.Remove(this, &PlacementPoint::OnRemovedFoodItem);
  // The blocking foods are found again by the trigger once the point is back.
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
  Placement* parent = Parent_.Get();
  if (parent == nullptr || other.GetGameObject()->GetLayer() != TagsAndLayers::Layer(TagsAndLayers::FoodItem)) return;
  FoodItem* food = other.GetGameObject()->GetComponentInParent<FoodItem>();
  if (food == nullptr || food->Data().RequiredPlacementType == parent->Type()) return;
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
