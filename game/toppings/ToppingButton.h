#pragma once
// A button of the topping panel that chooses one topping kind for the shaker.
#include "engine/core/Engine.h"
#include "game/toppings/ToppingType.h"

namespace game {

class ToppingButton : public engine::Behaviour {
 public:
  static inline engine::Event<ToppingType> s_Topping_Button_Clicked_event;

  ToppingType toppingType = ToppingType::none;

  // Bound to the button.
  void Topping_Button_Clicked();
};

}  // namespace game
