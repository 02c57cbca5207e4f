/*
 * Sets the canvas's visibility from each box state event. The canvas keeps its scene setting until
 * the first event, as enabling does not query the state.
 */
#include "game/toppings/ToppingSetting.h"

#include "game/lunchbox/LunchBox.h"

namespace game {

void ToppingSetting::OnEnable() { LunchBox::s_OnStateChanged_event.Add(this, &ToppingSetting::OnLunchBoxState); }

void ToppingSetting::OnDisable() { LunchBox::s_OnStateChanged_event.Remove(this, &ToppingSetting::OnLunchBoxState); }

void ToppingSetting::OnLunchBoxState(LunchBoxState state) {
  if (engine::GameObject* canvas = canvas_Gobj.Get()) canvas->SetActive(state == LunchBoxState::PlaceToppings);
}

}  // namespace game
