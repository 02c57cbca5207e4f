#pragma once
// Keeps another canvas in front of this object's canvas while this object is shown, and puts it
// back where it sorted when it goes: a window that pays coins keeps the coin counter above its
// dim, so the player sees them land.
#include "engine/core/Engine.h"

namespace engine {
class Canvas;
}

namespace game {

class CanvasLift : public engine::Behaviour {
 public:
  // Scene data: the canvas kept in front.
  engine::Ref<engine::Canvas> lifted;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int restoreOrder_ = 0;
  bool lifting_ = false;
};

}  // namespace game
