#pragma once
#include <cstdint>

namespace game {

// The panels the screen manager switches.
enum class UIScreenType : std::int32_t {
  StartScreen = 0,
  ActiveScreen = 1,
  WinScreen = 2,  // the manager holds no win panel; a request for it does nothing
  FailScreen = 3,
  CoinScreen = 4,
  LoadingScreen = 5,
  CelebrationScreen = 6,
};

// The state of the celebration screen.
enum class UIScreenState : std::int32_t { none = 0, Opened = 1, Closed = 2 };

}  // namespace game
