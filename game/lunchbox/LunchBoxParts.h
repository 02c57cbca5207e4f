#pragma once
#include <cstdint>

namespace game {

// What a collider of a lunch box is, as the placement and picking code asks.
enum class LunchBoxParts : std::int32_t {
  Body1 = 0,            // wall
  Body2 = 1,            // wall
  BoxInsideGround = 2,  // inner floor, where food-placing rays aim
  LidBody = 3,          // a tap opens a closed box
  LidLock = 4,
  PoperPop = 5,         // the popper's pop item
  BoxStackLayer = 6,    // one layer of the stacked box
};

}  // namespace game
