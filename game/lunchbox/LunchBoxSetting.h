#pragma once
// How a lunch box starts: closed on the table, straight open, or with a popper first. Set when
// the box is built; read only.
#include "engine/core/Engine.h"

namespace game {

class LunchBoxSetting : public engine::Component {
 public:
  bool JumpToOpen = false;
  bool IsPopperBox = false;
  bool IsStackedBox = false;
  // The box takes toppings once its tray is used up, and closes on the toppings OK button.
  bool HasToppings = false;
};

}  // namespace game
