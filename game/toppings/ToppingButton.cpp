/*
 * Turns a button click into a static event carrying its topping kind.
 */
#include "game/toppings/ToppingButton.h"

namespace game {

void ToppingButton::Topping_Button_Clicked() { s_Topping_Button_Clicked_event.Invoke(toppingType); }

}  // namespace game
