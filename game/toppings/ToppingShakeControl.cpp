/*
 * Passes pointer presses and releases to the shaker as start and stop calls. Disabling also sends
 * a stop, which is harmless when nothing was held.
 */
#include "game/toppings/ToppingShakeControl.h"

#include "game/toppings/ToppingPlacer.h"

namespace game {

void ToppingShakeControl::OnPointerDown(const engine::PointerEventData&) {
  if (ToppingPlacer* placer = toppingPlacer.Get()) placer->ShakeAnimation();
}

void ToppingShakeControl::OnPointerUp(const engine::PointerEventData&) {
  if (ToppingPlacer* placer = toppingPlacer.Get()) placer->StopShakeAnimation();
}

void ToppingShakeControl::OnDisable() {
  if (ToppingPlacer* placer = toppingPlacer.Get()) placer->StopShakeAnimation();
}

}  // namespace game
