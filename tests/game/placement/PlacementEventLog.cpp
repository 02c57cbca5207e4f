/*
 * Collects raised placement events into one list that tests can query by name afterwards. Enabling
 * the component attaches a handler to each listed event and disabling takes the same handlers off,
 * both driven by one table of event and handler pairs. The handlers all end in Add, which appends
 * to entries, so the list keeps the order in which the handlers ran. The queries only read that
 * list and return copies, so a test may call them at any point between steps.
 */
#include "tests/game/placement/PlacementEventLog.h"

#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/FoodPlacerRaycast.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/placement/OverFlowCollider.h"
#include "game/placement/PerfectionChecker.h"
#include "game/placement/PlacementProjection.h"
#include "game/placement/PlacementProjector.h"
#include "game/placement/PlayerInput.h"

#include <algorithm>

namespace testing_support {

using namespace game;
using Log = PlacementEventLog;

namespace {
// Subscribes (or removes) every handler; one list keeps both directions in step.
template <typename Op>
void EachSubscription(Log* log, Op op) {
  // The events carry different argument types, so op must be a generic callable. A new event needs
  // a handler in the header and a line here; without the line its Count stays 0.
  op(PlayerInput::s_OnStartedInp_event, log, &Log::Started);
  op(PlayerInput::s_OnUserTapInp_event, log, &Log::Tap);
  op(PlayerInput::s_OnUserTapandHoldingInp_event, log, &Log::Holding);
  op(PlayerInput::s_OnUserTapandHoldingInp_FixedUpdate_event, log, &Log::HoldingFixed);
  op(PlayerInput::s_OnUserTapandHoldingInp_LateUpdate_event, log, &Log::HoldingLate);
  op(PlayerInput::s_OnUserReleasedInp_event, log, &Log::Released);
  op(PlayerInput::s_OnMouseXDrag_event, log, &Log::MouseX);
  op(PlayerInput::s_JoystickInp_event, log, &Log::Joystick);
  // Sets and the raycast each announce a selection; the Ray prefix keeps the two apart, so tests
  // can check their order.
  op(FoodItemSet::s_FoodItemSet_Selected_event, log, &Log::SetSelected);
  op(FoodItemSet::s_FoodItemSet_UnSelected_event, log, &Log::SetUnSelected);
  op(FoodItemSet::s_FoodItemSet_Empty_event, log, &Log::SetEmpty);
  op(FoodItemSet::s_FoodItemSet_NumOfFoods_Empty_event, log, &Log::SetNumOfFoodsEmpty);
  op(FoodPlacerRaycast::s_OnFoodItemSet_Selected_event, log, &Log::RaySetSelected);
  op(FoodPlacerRaycast::s_OnLunchBoxInsideGround_Hit_event, log, &Log::FloorHit);
  op(FoodPlacerRaycast::s_OnPlacementPoint_Pos_event, log, &Log::AnchorPos);
  op(FoodPlacerRaycast::s_OnPlacementPoint_hit_event, log, &Log::AnchorHit);
  op(FoodPlacerRaycast::s_ScrollStarted_event, log, &Log::ScrollStarted);
  op(FoodPlacer::s_SelectedFoodItem_event, log, &Log::SelectedFood);
  op(FoodPlacer::s_FoodItemSpawned_event, log, &Log::Spawned);
  op(FoodPlacer::s_FoodSpwanedPoint_event, log, &Log::SpawnedPoint);
  op(FoodPlacer::s_UndoButtonClicked_event, log, &Log::Undo);
  op(FoodPlacer::s_ReloadButtonClicked_event, log, &Log::Reload);
  op(PlacementProjection::s_OnPlaceFoodItem_event, log, &Log::FreeDrop);
  op(PlacementProjector::s_OnPlaceFoodItem_event, log, &Log::GridDrop);
  op(PerfectionChecker::s_Perfection_event, log, &Log::Perfection);
  op(OverFlowCollider::s_Overflowing_event, log, &Log::Overflowing);
  op(LevelFoodSetting::s_FoodSetsEmpty_event, log, &Log::SetsEmpty);
  op(LunchBox::s_FoodItemAdded_event, log, &Log::BoxAdded);
  op(LunchBox::s_FoodItemRemoved_event, log, &Log::BoxRemoved);
}

// Matches the literal names the handlers pass to Add. A handler renamed without this list would
// start to show up in Names() by default.
bool PerFrame(const std::string& name) {
  static const char* const kPerFrame[] = {"Holding", "HoldingFixed", "HoldingLate", "MouseX",
                                          "Joystick", "FloorHit",    "AnchorPos",   "AnchorHit"};
  return std::any_of(std::begin(kPerFrame), std::end(kPerFrame), [&name](const char* n) { return name == n; });
}
}  // namespace

void Log::OnEnable() {
  EachSubscription(this, [](auto& event, Log* log, auto method) { event.Add(log, method); });
}

// The events are static and outlive this component, so each handler must come off with the same
// log and method it was added with.
void Log::OnDisable() {
  EachSubscription(this, [](auto& event, Log* log, auto method) { event.Remove(log, method); });
}

// A null food is still recorded, with an empty payload, so it counts like any other announcement.
void Log::SelectedFood(FoodItem* food) { Add("SelectedFood", food ? std::string(ToString(food->Data().Type)) : ""); }

void Log::Add(std::string name, std::string payload) {
  entries.push_back({std::move(name), engine::World::Current().Now(), std::move(payload)});
}

std::vector<std::string> Log::Names(bool withPerFrame) const {
  std::vector<std::string> names;
  for (const Entry& e : entries) {
    if (withPerFrame || !PerFrame(e.name)) names.push_back(e.name);
  }
  return names;
}

// Looks at the whole list, so per-frame events such as FloorHit are counted here although Names()
// leaves them out by default.
int Log::Count(const std::string& name) const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&name](const Entry& e) { return e.name == name; }));
}

std::vector<std::string> Log::Payloads(const std::string& name) const {
  std::vector<std::string> out;
  for (const Entry& e : entries) {
    if (e.name == name) out.push_back(e.payload);
  }
  return out;
}

// Walks entries in the same order as Payloads, so index i of both results belongs to the same
// event.
std::vector<double> Log::Times(const std::string& name) const {
  std::vector<double> out;
  for (const Entry& e : entries) {
    if (e.name == name) out.push_back(e.time);
  }
  return out;
}

// Events raised before this call are missing from the log, so call it before the action under
// test.
Log* Log::Spawn() {
  engine::GameObject* object = engine::World::Current().CreateGameObject("PlacementEventLog");
  auto* log = object->AddComponent<Log>();
  engine::World::Current().Wake(object);
  return log;
}

}  // namespace testing_support
