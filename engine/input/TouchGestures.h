#pragma once
// Two-finger pinch and twist, measured frame by frame between the first two fingers on the
// screen. Reads neutral (scale 1, twist 0) while fewer than two fingers are down or while this
// component is inactive, so switching its object off switches the gestures off.
#include "engine/core/Behaviour.h"

namespace engine {

class TouchGestures : public Behaviour {
 public:
  // The fingers' distance now over their distance last frame: above 1 spreading, below 1
  // pinching, 1 when there is no pinch.
  float PinchScale() const;
  // How far the line from the first finger to the second turned since last frame, in degrees,
  // counter-clockwise positive (screen y points up).
  float TwistDegrees() const;
  bool IsTwoFingerGesture() const;
};

}  // namespace engine
