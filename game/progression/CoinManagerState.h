#pragma once
#include <cstdint>

namespace game {

// The coin payout animation.
enum class CoinManagerState : std::int32_t {
  none = 0,
  CoinsAdding = 1,  // the overlay is up and the payout is being banked
  Done = 2,         // the overlay finished; the day may go on
};

}  // namespace game
