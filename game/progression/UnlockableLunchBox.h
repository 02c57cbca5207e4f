#pragma once
// The lunch box revealed by an unlock window. No code calls it: the window's own reveal triggers
// it, first to show the box, then to lift its lid.
#include "game/progression/UnlockableItemEffects.h"

namespace engine {
class Animator;
}

namespace game {

class UnlockableLunchBox : public UnlockableItemEffects {
 public:
  engine::Ref<engine::GameObject> lunchBox;
  engine::Ref<engine::Animator> animator;

  // Fetches the box's animator and sets its "OPEN" trigger.
  void OpenLunchBox();
  void EnableBox() { PlayUnlocked(); }
};

}  // namespace game
