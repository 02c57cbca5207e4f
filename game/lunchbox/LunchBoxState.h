#pragma once
#include <cstdint>

namespace game {

// The life of one lunch box, from the table to finished.
enum class LunchBoxState : std::int32_t {
  none = 0,           // a popper box without JumpToOpen waits here for its continue button
  StartClosed = 1,    // closed on the table; the start screen is up
  PlayZoom = 2,       // the camera zooms in; the popper's pop item can be popped
  SelectColor = 3,    // a camera shot only
  PlaceStickers = 4,  // a camera shot only
  Open = 5,           // the lid opens
  Opened = 6,         // the opening animation ended; food can be placed
  PlaceToppings = 7,
  Close = 8,          // the lid closes
  FinishClosed = 9,   // closed and finished; final
};

const char* ToString(LunchBoxState state);

}  // namespace game
