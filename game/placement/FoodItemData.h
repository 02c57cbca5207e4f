#pragma once
// The shared, read-only record of one food kind, referenced by every food of that kind: the real
// foods in the box, the display copies on the tray and the preview ghosts.
#include "game/placement/FoodItemType.h"
#include "game/placement/PlacementType.h"

namespace game {

struct FoodItemData {
  FoodItemType Type = FoodItemType::none;
  // Free placement: how far the ghost travels from the last drop before the next one.
  float SpawnOffset = 0.0f;
  // Free placement: the ghost keeps its rotation instead of turning along the drag.
  bool LockRotation = false;
  // Free placement: nothing drops while dragging; one food drops where the finger lifts.
  bool TapAndReleaseToPlaceOnly = false;
  int Calories = 0;
  // Carried in the data; no behaviour reads them.
  float SnappyMove = 0.0f;
  bool IgnoreBorders = false;
  bool CheckFoodTouching = false;
  // Grid placement: a further food may be stacked on a spot already holding this food.
  bool CanStack = false;
  // Grid placement: the footprint this food occupies.
  PlacementType RequiredPlacementType = PlacementType::none;
  float AudioPitchIncrement = 0.0f;  // carried; not read
};

}  // namespace game
