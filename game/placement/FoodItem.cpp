/*
 * Holds a food's state and hands the food to physics once it becomes Placed. ChangeState waits in
 * a coroutine before ApplyState acts, so the state is still the old one when the call returns.
 */
#include "game/placement/FoodItem.h"

#include "engine/facilities/Feedback.h"
#include "engine/physics/Rigidbody.h"
#include "game/placement/Placement.h"

namespace game {
namespace {
// Stands in for a missing record, so Data can return a reference even when none was set.
const FoodItemData kNoData{};
}

const FoodItemData& FoodItem::Data() const { return m_FoodItemData ? *m_FoodItemData : kNoData; }

void FoodItem::Start() {
  rigidbody_ = GetComponent<engine::Rigidbody>();
  if (m_FoodItemData == nullptr) engine::Log::Error("FoodItem \"{}\" has no food record", GetName());
  if (engine::Feedback* popIn = foodEnabled_FB.Get()) popIn->Play();
}

void FoodItem::ChangeState(FoodItemState state, float delay) {
  StartCoroutine(DelayChangeState(state, delay));
}

engine::Routine FoodItem::DelayChangeState(FoodItemState state, float delay) {
  co_await engine::Seconds(delay);
  ApplyState(state);
}

void FoodItem::ApplyState(FoodItemState state) {
  // Repeating the current state does nothing, so a body is not woken twice.
  if (state == State_) return;
  State_ = state;
  if (state != FoodItemState::Placed) return;
  // Looked up here as well, in case the state is applied before Start has cached the body.
  if (!rigidbody_) rigidbody_ = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rigidbody_.Get()) {
    body->SetKinematic(false);
    body->WakeUp();
  }
}

void FoodItem::SetMyPlacement(Placement* placement) { MyPlacement_ = placement; }
Placement* FoodItem::MyPlacement() const { return MyPlacement_.Get(); }

engine::Routine FoodItem::SetAsKinamatic() { co_await engine::Seconds(0.5f); }

}  // namespace game
