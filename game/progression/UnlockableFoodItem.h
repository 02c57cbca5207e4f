#pragma once
// The food revealed by an unlock window. No code calls it: the window's own reveal triggers it.
#include "game/progression/UnlockableItemEffects.h"

namespace game {

class UnlockableFoodItem : public UnlockableItemEffects {
 public:
  engine::Ref<engine::GameObject> foodItem;

  void OnProgressCompletedlyFilled() {
    PlayClaimed();
    PlayUnlocked();
  }
};

}  // namespace game
