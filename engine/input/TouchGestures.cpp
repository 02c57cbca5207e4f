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

bool TwoFingerSpan(Span& span) {
  if (Input::TouchCount() < 2) return false;
  const Touch& a = Input::GetTouch(0);
  const Touch& b = Input::GetTouch(1);
  if (a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended) return false;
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
