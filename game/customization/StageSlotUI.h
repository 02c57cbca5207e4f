#pragma once
// One slot of the customisation stage bar, with its done and not-done looks.
#include "engine/core/Engine.h"

namespace game {

class StageSlotUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> notActive_Gobj;
  engine::Ref<engine::GameObject> active_Gobj;

  void IsActive() { Show(true); }
  void IsNotActive() { Show(false); }

 private:
  void Show(bool active);
};

}  // namespace game
