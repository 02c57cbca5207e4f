/*
 * Maps a topping kind to its name; values outside the enum give "none".
 */
#include "game/toppings/ToppingType.h"

namespace game {

const char* ToString(ToppingType type) {
  switch (type) {
    case ToppingType::none: return "none";
    case ToppingType::ChocoChip: return "ChocoChip";
  }
  return "none";
}

}  // namespace game
