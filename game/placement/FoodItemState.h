#pragma once
#include <cstdint>

namespace game {

enum class FoodItemState : std::int32_t {
  none = 0,    // spawned, still settling
  Placed = 1,  // resting in the box as a physical body
};

}  // namespace game
