#include "engine/input/TouchGestures.h"

#include "engine/input/Input.h"

#include <cmath>

namespace engine {

namespace {

// Shorter than this, the fingers are on top of each other and give no usable direction.
constexpr float kMinimumSpan = 1.0f;

struct Span {
  Vector2 now{0.0f}, before{0.0f};
};

// The first two fingers still down; one lifted this frame no longer counts.
bool TwoFingerSpan(Span& span) {
  const Touch* down[2] = {nullptr, nullptr};
  int found = 0;
  for (int i = 0; i < Input::TouchCount() && found < 2; ++i) {
    const Touch& touch = Input::GetTouch(i);
    if (touch.phase != TouchPhase::Ended) down[found++] = &touch;
  }
  if (found < 2) return false;
  const Touch& a = *down[0];
  const Touch& b = *down[1];
  span.now = b.position - a.position;
  span.before = (b.position - b.deltaPosition) - (a.position - a.deltaPosition);
  return glm::length(span.now) >= kMinimumSpan && glm::length(span.before) >= kMinimumSpan;
}

}  // namespace

bool TouchGestures::IsTwoFingerGesture() const {
  Span span;
  return IsActiveAndEnabled() && TwoFingerSpan(span);
}

float TouchGestures::PinchScale() const {
  Span span;
  if (!IsActiveAndEnabled() || !TwoFingerSpan(span)) return 1.0f;
  return glm::length(span.now) / glm::length(span.before);
}

float TouchGestures::TwistDegrees() const {
  Span span;
  if (!IsActiveAndEnabled() || !TwoFingerSpan(span)) return 0.0f;
  const float cross = span.before.x * span.now.y - span.before.y * span.now.x;
  const float dot = glm::dot(span.before, span.now);
  return std::atan2(cross, dot) * Mathf::Rad2Deg;
}

}  // namespace engine
