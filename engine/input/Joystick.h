#pragma once
// A floating on-screen joystick: a press that starts inside its area sets the centre, and the
// pointer's offset from there, over the radius, gives Horizontal() and Vertical() in -1..1
// (right and up positive; the offset is clamped to the radius). Zero while nothing is held.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

class Joystick : public Behaviour {
 public:
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vector2 Direction() const;
  bool IsHeld() const;
  Vector2 Origin() const;  // where the current press started, screen pixels

  float GetRadius() const { return radius_; }
  void SetRadius(float pixels) { radius_ = pixels > 1.0f ? pixels : 1.0f; }
  // Screen pixels where a press may start; an empty rect (the default) is the whole screen.
  Rect GetArea() const { return area_; }
  void SetArea(Rect area) { area_ = area; }

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  // Reads the pointer once per frame, whichever of Update or a query comes first, so a reader
  // that updates before the joystick still sees this frame's press.
  void Refresh() const;

  float radius_ = 150.0f;
  Rect area_{};
  mutable bool held_ = false;
  mutable Vector2 origin_{0.0f};
  mutable std::int64_t refreshedFrame_ = -1;
};

}  // namespace engine
