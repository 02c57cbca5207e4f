#pragma once
// Records the placement events by name, with the game time and the payload as text, in the order
// they are raised. Add it to a scene and read `entries`.
#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace game {
class FoodItem;
class FoodItemSet;
class Placement;
class PlacementPoint;
}  // namespace game

namespace testing_support {

class PlacementEventLog : public engine::Behaviour {
 public:
  struct Entry {
    std::string name;
    double time = 0;
    std::string payload;
  };
  std::vector<Entry> entries;

  // Names in order, leaving out the ones raised every frame or step while a finger is down.
  std::vector<std::string> Names(bool withPerFrame = false) const;
  int Count(const std::string& name) const;
  std::vector<std::string> Payloads(const std::string& name) const;
  std::vector<double> Times(const std::string& name) const;
  void Clear() { entries.clear(); }

  static testing_support::PlacementEventLog* Spawn();

  // Handlers, one per event.
  void Started() { Add("Started"); }
  void Tap() { Add("Tap"); }
  void Holding() { Add("Holding"); }
  void HoldingFixed() { Add("HoldingFixed"); }
  void HoldingLate() { Add("HoldingLate"); }
  void Released() { Add("Released"); }
  void MouseX(float value) { Add("MouseX", std::to_string(value)); }
  void Joystick(float h, float v) { Add("Joystick", std::to_string(h) + "," + std::to_string(v)); }
  void SetSelected() { Add("SetSelected"); }
  void SetUnSelected() { Add("SetUnSelected"); }
  void SetEmpty() { Add("SetEmpty"); }
  void SetNumOfFoodsEmpty(game::FoodItemSet*) { Add("SetNumOfFoodsEmpty"); }
  void RaySetSelected(game::FoodItemSet*) { Add("RaySetSelected"); }
  void FloorHit(engine::Vector3) { Add("FloorHit"); }
  void AnchorPos(engine::Vector3) { Add("AnchorPos"); }
  void AnchorHit(game::PlacementPoint*) { Add("AnchorHit"); }
  void ScrollStarted() { Add("ScrollStarted"); }
  void SelectedFood(game::FoodItem* food);
  void Spawned(game::FoodItem*) { Add("Spawned"); }
  void SpawnedPoint(engine::Vector3) { Add("SpawnedPoint"); }
  void Undo() { Add("Undo"); }
  void Reload() { Add("Reload"); }
  void FreeDrop(engine::Vector3, engine::Quaternion) { Add("FreeDrop"); }
  void GridDrop(game::Placement*, engine::Quaternion) { Add("GridDrop"); }
  void Perfection(const std::string& word) { Add("Perfection", word); }
  void Overflowing() { Add("Overflowing"); }
  void SetsEmpty() { Add("SetsEmpty"); }
  void BoxAdded(game::FoodItem*) { Add("BoxAdded"); }
  void BoxRemoved(game::FoodItem*) { Add("BoxRemoved"); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Add(std::string name, std::string payload = {});
};

}  // namespace testing_support
