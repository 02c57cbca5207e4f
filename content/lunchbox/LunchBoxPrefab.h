#pragma once
// Turns a box model into a playable lunch box (state machine, lid animator, feedback effects,
// food holder), and a plain rounded model for boxes that have no authored one.
#include "content/lunchbox/LunchBoxLid.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "game/lunchbox/LunchBoxType.h"

namespace game {
class LunchBox;
}

namespace content {

struct LunchBoxOptions {
  game::LunchBoxType type = game::LunchBoxType::LunchBox1;
  bool jumpToOpen = false;
  bool isPopperBox = false;
  bool hasToppings = false;
  bool defaultUnlocked = true;
};

struct PlainBoxLook {
  engine::Vector3 size{1.6f, 0.42f, 1.1f};  // outer width, wall height, depth
  float wall = 0.06f;
  float lidHeight = 0.1f;
  engine::Color body{0.98f, 0.76f, 0.80f, 1.0f};
  engine::Color floor{1.0f, 0.96f, 0.88f, 1.0f};
  engine::Color lid{0.68f, 0.89f, 0.82f, 1.0f};
};

inline constexpr const char* kFoodItemsHolderName = "FoodItems";

game::LunchBox* AttachLunchBox(engine::GameObject& box, const LunchBoxOptions& options, const LidHinge& hinge);
// Floor, four walls and a "Lid" child, each with its collider and part role; returns the hinge.
LidHinge BuildPlainBoxModel(engine::GameObject& root, const PlainBoxLook& look = {});
engine::Prefab PlainLunchBoxPrefab(std::string name, LunchBoxOptions options, PlainBoxLook look = {});

}  // namespace content
