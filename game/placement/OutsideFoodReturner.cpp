#include "game/placement/OutsideFoodReturner.h"

#include "engine/core/ObjectsOfType.h"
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

// What Transform::InverseTransformPoint does, with the inverse already at hand.
engine::Vector3 ToSpace(const engine::Matrix4& fromWorld, engine::Vector3 point) {
  return engine::Vector3(fromWorld * engine::Vector4(point, 1.0f));
}

}  // namespace

LunchBox* OutsideFoodReturner::Box() const {
  // Asked every step: the box is looked for again only once the one found has gone.
  if (!ownBox_ || ownBox_->IsDestroyed()) ownBox_ = GetComponent<LunchBox>();
  LunchBox* box = ownBox_.Get();
  return box != nullptr && box->State() == LunchBoxState::Opened ? box : nullptr;
}

// A food is judged against the floor it was put on: the box's own, or the tray of a stacked box
// that holds it, which may stand out in front of the box.
const engine::Transform& OutsideFoodReturner::FloorOf(const FoodItem& food) const {
  const engine::Transform* holder = food.GetTransform()->GetParent();
  if (holder == nullptr || holder == GetTransform()) return *GetTransform();
  const engine::Transform* floor = holder->GetParent();
  for (const engine::Transform* t = floor; t != nullptr; t = t->GetParent()) {
    if (t == GetTransform()) return floor == nullptr ? *GetTransform() : *floor;
  }
  return *GetTransform();
}

bool OutsideFoodReturner::IsInside(const FoodItem& food) const {
  return IsInside(food, FloorOf(food).WorldToLocalMatrix());
}

bool OutsideFoodReturner::IsInside(const FoodItem& food, const engine::Matrix4& floorFromWorld) const {
  const engine::Collider* bounds = food.GetComponent<engine::Collider>();
  const engine::Vector3 middle = bounds ? food.GetTransform()->TransformPoint(bounds->GetCenter())
                                        : food.GetTransform()->GetPosition();
  const engine::Vector3 p = ToSpace(floorFromWorld, middle);
  return std::abs(p.x) <= innerSize.x * 0.5f && std::abs(p.z) <= innerSize.y * 0.5f && p.y >= 0.0f &&
         p.y <= wallHeight;
}

engine::Matrix4 OutsideFoodReturner::FloorFromWorld(const engine::Transform& floor) {
  for (const auto& [known, fromWorld] : floorsThisStep_) {
    if (known == &floor) return fromWorld;
  }
  floorsThisStep_.emplace_back(&floor, floor.WorldToLocalMatrix());
  return floorsThisStep_.back().second;
}

bool OutsideFoodReturner::Hanging(const FoodItem& food) {
  return food.GetGameObject()->ActiveInHierarchy() && food.State() != FoodItemState::Placed;
}

// A food held by code (kinematic) stays where it was put; only physics brings one to rest.
bool OutsideFoodReturner::Falls(const Watch& watch) {
  const FoodItem* food = watch.food.Get();
  const engine::Rigidbody* body = watch.body.Get();
  return food && body && !body->IsKinematic() && food->GetGameObject()->ActiveInHierarchy() &&
         food->State() == FoodItemState::Placed;
}

bool OutsideFoodReturner::Judged(const Watch& watch) {
  return watch.still >= kRestSeconds || watch.moving >= kGiveUpSeconds;
}

// The box only appends foods and takes them out, so the watches follow its list in order and
// are rebuilt only when it changed.
void OutsideFoodReturner::Track(const LunchBox& box) {
  const auto& foods = box.FoodItems();
  const bool unchanged = std::equal(watched_.begin(), watched_.end(), foods.begin(), foods.end(),
                                    [](const Watch& w, const engine::Ref<FoodItem>& f) { return w.food == f; });
  if (unchanged) return;
  std::vector<Watch> next;
  next.reserve(foods.size());
  for (const engine::Ref<FoodItem>& food : foods) {
    if (!food) continue;
    const auto known = std::find_if(watched_.begin(), watched_.end(), [&food](const Watch& w) { return w.food == food; });
    next.push_back(known != watched_.end() ? *known : Watch{food, food->GetComponent<engine::Rigidbody>()});
  }
  watched_ = std::move(next);
}

void OutsideFoodReturner::FixedUpdate() {
  LunchBox* box = Box();
  if (box == nullptr) return;
  Track(*box);
  // A food held where it was dropped is a shelf for those that land on it until it falls in
  // turn: nothing counts as at rest while one hangs.
  const bool dropping =
      std::any_of(watched_.begin(), watched_.end(), [](const Watch& w) { return w.food && Hanging(*w.food); });
  const float step = engine::Time::FixedDeltaTime();
  std::vector<FoodItem*> outside;
  floorsThisStep_.clear();
  for (Watch& watch : watched_) {
    if (!Falls(watch)) continue;
    FoodItem* food = watch.food.Get();
    const engine::Matrix4 floorFromWorld = FloorFromWorld(FloorOf(*food));
    if (ToSpace(floorFromWorld, food->GetTransform()->GetPosition()).y < -kFallenBelow) {
      outside.push_back(food);
      continue;
    }
    const bool wasJudged = Judged(watch);
    const engine::Rigidbody* body = watch.body.Get();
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
    // Judged each time it comes to rest: a food knocked out later goes back too.
    if (!wasJudged && Judged(watch) && !IsInside(*food, floorFromWorld)) outside.push_back(food);
  }
  for (FoodItem* food : outside) Return(*food);
}

bool OutsideFoodReturner::Settling() const {
  const LunchBox* box = Box();
  if (box == nullptr) return false;
  for (const engine::Ref<FoodItem>& food : box->FoodItems()) {
    if (food && Hanging(*food)) return true;
  }
  return std::any_of(watched_.begin(), watched_.end(), [](const Watch& w) { return Falls(w) && !Judged(w); });
}

bool OutsideFoodReturner::AnyBoxSettling() {
  // Asked every frame while the tray waits for the box to settle.
  static engine::ObjectsOfType<OutsideFoodReturner> returners;
  const std::vector<OutsideFoodReturner*>& active = returners.Active();
  return std::any_of(active.begin(), active.end(), [](const OutsideFoodReturner* r) { return r->Settling(); });
}

void OutsideFoodReturner::Return(FoodItem& food) {
  LunchBox* box = Box();
  if (box == nullptr) return;
  const std::string name = food.GetName();
  engine::Ref<Placement> spot(food.MyPlacement());
  box->RemoveItem(&food);
  // No undo event tells the spot: it counts what lies on it again, and is free when nothing does.
  if (Placement* placement = spot.Get()) placement->CheckForStackingSize();
  if (engine::Feedback* feedback = foodReturned_FB.Get()) feedback->Play();
  engine::Log::Debug("{} came to rest outside the box and went back to the tray", name);
}

}  // namespace game
