/*
 * Gives each box state its enumerator name as a string literal, which the caller must not free.
 */
#include "game/lunchbox/LunchBoxState.h"

namespace game {

const char* ToString(LunchBoxState state) {
  switch (state) {
    case LunchBoxState::none: return "none";
    case LunchBoxState::StartClosed: return "StartClosed";
    case LunchBoxState::PlayZoom: return "PlayZoom";
    case LunchBoxState::SelectColor: return "SelectColor";
    case LunchBoxState::PlaceStickers: return "PlaceStickers";
    case LunchBoxState::Open: return "Open";
    case LunchBoxState::Opened: return "Opened";
    case LunchBoxState::PlaceToppings: return "PlaceToppings";
    case LunchBoxState::Close: return "Close";
    case LunchBoxState::FinishClosed: return "FinishClosed";
  }
  // A number outside the enum, such as 12 cast to LunchBoxState, ends up here and reads as none.
  return "none";
}

}  // namespace game
