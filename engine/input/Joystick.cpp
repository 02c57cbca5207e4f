/*
 * Derives a joystick's held state, centre and direction from mouse button 0 and the mouse
 * position. Update and the queries all go through Refresh, which caches its reading by frame
 * number in mutable fields.
 */
#include "engine/input/Joystick.h"

#include "engine/input/Input.h"

namespace engine {

void Joystick::OnDisable() {
  held_ = false;
  refreshedFrame_ = -1;
}

void Joystick::Update() { Refresh(); }

void Joystick::Refresh() const {
  const std::int64_t frame = World::Current().FrameCount();
  if (frame == refreshedFrame_) return;
  refreshedFrame_ = frame;
  if (!IsActiveAndEnabled()) {
    held_ = false;
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    const Vector2 point = Input::MousePosition();
    const bool anywhere = area_.width <= 0.0f || area_.height <= 0.0f;
    if (anywhere || area_.Contains(point)) {
      held_ = true;
      origin_ = point;
    }
  }
  // Runs after the press check, so a press and release within one frame moves origin_ but leaves
  // the joystick not held.
  if (!Input::GetMouseButton(0)) held_ = false;
}

bool Joystick::IsHeld() const {
  Refresh();
  return held_;
}

Vector2 Joystick::Origin() const {
  Refresh();
  return origin_;
}

Vector2 Joystick::Direction() const {
  Refresh();
  if (!held_) return Vector2(0.0f);
  Vector2 offset = (Input::MousePosition() - origin_) / radius_;
  const float length = glm::length(offset);
  if (length > 1.0f) offset /= length;
  return offset;
}

}  // namespace engine
