#pragma once
#include <cstdint>

namespace game {

// Where the stack of a stacked box is: closed and waiting for a tray to be picked, a tray sliding
// out or back, or a tray out and taking food.
enum class LunchBoxStackedState : std::int32_t {
  none = 0,             // before the lid opens, and again after the final stacking
  Idle = 1,             // closed; the player picks a tray
  UnstackingLayer = 2,  // the picked tray slides out
  Unstacked = 3,        // the tray is out and takes food
  StackingLayer = 4,    // the tray slides back
  Stacked = 5,          // the tray is back
};

// The tray of a stacked box, which also names its animation triggers.
enum class LBStackLayerType : std::int32_t { none = 0, Layer1 = 1, Layer2 = 2, Layer3 = 3, Layer4 = 4 };

const char* ToString(LunchBoxStackedState state);
const char* ToString(LBStackLayerType type);

}  // namespace game
