#include "game/placement/OutsideFoodReturner.h"

#include "engine/facilities/Feedback.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/Placement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

// A food held by code (kinematic) stays where it was put; only physics brings one to rest.
const engine::Rigidbody* FallingBody(const FoodItem& food) {
  const engine::Rigidbody* body = food.GetComponent<engine::Rigidbody>();
  return body != nullptr && !body->IsKinematic() ? body : nullptr;
}

}  // namespace

LunchBox* OutsideFoodReturner::Box() const {
  LunchBox* box = GetComponent<LunchBox>();
  return box != nullptr && box->State() == LunchBoxState::Opened ? box : nullptr;
}

engine::Vector3 OutsideFoodReturner::LocalMiddle(const FoodItem& food) const {
  const engine::Collider* bounds = food.GetComponent<engine::Collider>();
  const engine::Vector3 middle = bounds ? food.GetTransform()->TransformPoint(bounds->GetCenter())
                                        : food.GetTransform()->GetPosition();
  return GetTransform()->InverseTransformPoint(middle);
}

bool OutsideFoodReturner::IsInside(const FoodItem& food) const {
  const engine::Vector3 p = LocalMiddle(food);
  return std::abs(p.x) <= innerSize.x * 0.5f && std::abs(p.z) <= innerSize.y * 0.5f && p.y >= 0.0f &&
         p.y <= wallHeight;
}

void OutsideFoodReturner::Track() {
  std::erase_if(watched_, [](const Watch& w) { return !w.food; });
  const LunchBox* box = GetComponent<LunchBox>();
  if (box == nullptr) return;
  for (const engine::Ref<FoodItem>& food : box->FoodItems()) {
    const bool known = std::any_of(watched_.begin(), watched_.end(), [&food](const Watch& w) { return w.food == food; });
    if (food && !known) watched_.push_back({food});
  }
}

bool OutsideFoodReturner::Hanging(const FoodItem& food) {
  return food.GetGameObject()->ActiveInHierarchy() && food.State() != FoodItemState::Placed;
}

void OutsideFoodReturner::FixedUpdate() {
  if (Box() == nullptr) return;
  Track();
  // A food held where it was dropped is a shelf for those that land on it until it falls in
  // turn: nothing counts as at rest while one hangs.
  const bool dropping = std::any_of(watched_.begin(), watched_.end(), [](const Watch& w) { return Hanging(*w.food); });
  const float step = engine::Time::FixedDeltaTime();
  std::vector<FoodItem*> outside;
  for (Watch& watch : watched_) {
    FoodItem* food = watch.food.Get();
    if (!food->GetGameObject()->ActiveInHierarchy() || food->State() != FoodItemState::Placed) continue;
    const engine::Rigidbody* body = FallingBody(*food);
    if (body == nullptr) continue;
    if (LocalMiddle(*food).y < -kFallenBelow) {
      outside.push_back(food);
      continue;
    }
    const bool slow = glm::length(body->GetVelocity()) < kRestSpeed && glm::length(body->GetAngularVelocity()) < kRestSpin;
    if (dropping) {
      watch.still = 0.0f;
    } else if (slow) {
      watch.still += step;
      watch.moving = 0.0f;
    } else {
      watch.still = 0.0f;
      watch.moving += step;
    }
    const bool judged = watch.still >= kRestSeconds || watch.moving >= kGiveUpSeconds;
    if (judged && !IsInside(*food)) outside.push_back(food);
  }
  for (FoodItem* food : outside) Return(*food);
}

bool OutsideFoodReturner::Settling() const {
  const LunchBox* box = Box();
  if (box == nullptr) return false;
  for (const engine::Ref<FoodItem>& food : box->FoodItems()) {
    if (!food || !food->GetGameObject()->ActiveInHierarchy()) continue;
    if (Hanging(*food)) return true;
    if (FallingBody(*food) == nullptr) continue;
    const auto watch = std::find_if(watched_.begin(), watched_.end(), [&food](const Watch& w) { return w.food == food; });
    if (watch == watched_.end() || (watch->still < kRestSeconds && watch->moving < kGiveUpSeconds)) return true;
  }
  return false;
}

bool OutsideFoodReturner::AnyBoxSettling() {
  const std::vector<OutsideFoodReturner*> returners = engine::FindObjectsOfType<OutsideFoodReturner>();
  return std::any_of(returners.begin(), returners.end(), [](const OutsideFoodReturner* r) { return r->Settling(); });
}

void OutsideFoodReturner::Return(FoodItem& food) {
  LunchBox* box = Box();
  if (box == nullptr) return;
  const engine::Vector3 at = food.GetTransform()->GetPosition();
  const std::string name = food.GetName();
  engine::Ref<Placement> spot(food.MyPlacement());
  box->RemoveItem(&food);
  // No undo event tells the spot: it counts what lies on it again, and is free when nothing does.
  if (Placement* placement = spot.Get()) placement->CheckForStackingSize();
  if (engine::Feedback* feedback = foodReturned_FB.Get()) feedback->Play(at);
  engine::Log::Debug("{} came to rest outside the box and went back to the tray", name);
}

}  // namespace game
