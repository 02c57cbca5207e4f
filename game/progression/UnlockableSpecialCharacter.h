#pragma once
// The special character revealed by an unlock window. No code calls it: the window's own reveal
// triggers it.
#include "game/progression/UnlockableItemEffects.h"

namespace game {

class UnlockableSpecialCharacter : public UnlockableItemEffects {
 public:
  engine::Ref<engine::GameObject> specialCharacter;

  void OnProgressCompletedlyFilled() {
    PlayClaimed();
    PlayUnlocked();
  }
};

}  // namespace game
