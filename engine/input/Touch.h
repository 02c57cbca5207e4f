#pragma once
// One finger on the screen as seen in the current frame.
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};       // screen pixels, origin bottom-left
  Vector2 deltaPosition{0.0f};  // moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
