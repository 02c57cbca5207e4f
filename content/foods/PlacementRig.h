#pragma once
// Builds what a play scene needs to place food: the player input, the placer with its catalogue
// and feedback, the picking rays, both preview roots with a ghost per food kind, and the small HUD
// the placer drives (undo and reload buttons, the level label, the praise word).
#include "content/foods/FoodCatalogue.h"

namespace game {
class FoodPlacer;
class FoodPlacerRaycast;
class PlacementProjections;
class PlacementProjectors;
class PlayerInput;
}  // namespace game

namespace content {

struct PlacementRigObjects {
  engine::GameObject* root = nullptr;
  game::PlayerInput* input = nullptr;
  game::FoodPlacer* placer = nullptr;
  game::FoodPlacerRaycast* raycast = nullptr;
  game::PlacementProjections* freePreview = nullptr;
  game::PlacementProjectors* gridPreview = nullptr;
  engine::GameObject* hud = nullptr;
};

// `boxCentre` is where the boxes stand: the picking rays turn the pointer into a world point at
// its depth.
PlacementRigObjects BuildPlacementRig(engine::Transform* parent, const FoodCatalogue& catalogue,
                                      engine::Vector3 boxCentre = {0.0f, 0.0f, 0.0f});

}  // namespace content
