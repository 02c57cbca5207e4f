#pragma once
// The game's coarse states and the halt flag that freezes input while a pop-up or an ad is in
// front.
#include <cstdint>

namespace game {

enum class GameState : std::int32_t {
  None = 0,
  Loading = 1,
  NewDayLoaded = 2,
  KitchenUpgrade = 3,
  LunchBoxCustomization = 4,
  GamePlay = 5,
  ShowCaseLunchBoxes = 6,
  DayCompleted = 7,
};

// `UnHaltTheGame` is distinct from `none` so that a routine which halted the game and then waits
// can tell a release that came after its own halt from a game that was never halted.
enum class GameHaltState : std::int32_t {
  none = 0,
  HaltTheGame = 1,
  UnHaltTheGame = 2,
};

const char* ToString(GameState state);

}  // namespace game
