#pragma once
// A pointing hand that follows the finger sideways while it is held, keeping its own height; the
// space key shows or hides it (for recordings on a desktop).
#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace engine {
class RectTransform;
}

namespace game {

class HandMovement : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> HandRect;
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::GameObject> dashText;

  // Where a screen pixel lies in `rect`'s parent, in canvas units from the parent's lower-left
  // corner, for a rect anchored there.
  static engine::Vector2 ScreenToParentCanvas(const engine::RectTransform& rect, engine::Vector2 pixel);

 protected:
  void Update() override;
};

}  // namespace game
