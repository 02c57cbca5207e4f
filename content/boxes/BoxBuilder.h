#pragma once
// Builds a box model's objects: the floor, the walls, the lid (a child named "Lid", hinged at the
// back edge, built closed), the dividers, the placements with their anchor points and highlights
// under a PlacementsHandler, an overflow volume above the rim and a perfection checker over each
// compartment. LunchBoxModelPrefab adds the box's own behaviour (LunchBox, its lid animator).
#include "content/boxes/BoxModel.h"
#include "content/lunchbox/LunchBoxPrefab.h"

#include <string>
#include <vector>

namespace game {
class OverFlowCollider;
class PerfectionChecker;
class PlacementsHandler;
}  // namespace game

namespace content {

struct BoxObjects {
  engine::GameObject* root = nullptr;
  LidHinge hinge;
  game::PlacementsHandler* placements = nullptr;
  std::vector<game::OverFlowCollider*> overflows;
  std::vector<game::PerfectionChecker*> checkers;
};

inline constexpr float kWallThickness = 0.08f;
inline constexpr float kFloorThickness = 0.1f;
// Foods resting higher than this above the floor stick out of the box.
inline constexpr float kOverflowHeightAboveRim = 0.05f;

// Builds under `root` (which keeps its name, position and layer).
BoxObjects BuildBoxModel(engine::GameObject& root, const BoxModel& model);
// One floor of the model (its elements on tray `layer`; 0 for a box of one floor) under
// `floorRoot`, whose origin is the floor's top centre: floor, walls, dividers, the spots under a
// "Placements" child that no handler drives yet, and the overflow volumes and checkers.
BoxObjects BuildBoxFloor(engine::GameObject& floorRoot, const BoxModel& model, int layer);
// The lid, built shut over the walls of `t`; `pathFromAnimator` is its path below the animated box.
LidHinge BuildLid(engine::Transform* t, const BoxModel& model, const std::string& pathFromAnimator);
// Only the look: floor, walls, lid and dividers, for a box that is shown but never packed.
LidHinge BuildBoxShell(engine::GameObject& root, const BoxModel& model);
// The model made a playable lunch box: its objects plus the box's state machine and lid animator,
// the overflow warnings and the returner of foods that end outside it (BoxFeedback.h).
// The prefab is named after the model unless `name` is given.
engine::Prefab LunchBoxModelPrefab(const BoxModel& model, LunchBoxOptions options = {}, std::string name = {});

}  // namespace content
