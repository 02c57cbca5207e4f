/*
 * Gives each game state its name as a string literal, which the caller need not free.
 */
#include "game/core/GameState.h"

namespace game {

const char* ToString(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::Loading: return "Loading";
    case GameState::NewDayLoaded: return "NewDayLoaded";
    case GameState::KitchenUpgrade: return "KitchenUpgrade";
    case GameState::LunchBoxCustomization: return "LunchBoxCustomization";
    case GameState::GamePlay: return "GamePlay";
    case GameState::ShowCaseLunchBoxes: return "ShowCaseLunchBoxes";
    case GameState::DayCompleted: return "DayCompleted";
  }
  // Reached by a value outside the enum, such as one cast from an integer; the result is never
  // null.
  return "?";
}

}  // namespace game
