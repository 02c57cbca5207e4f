#include "engine/facilities/ScalePunchPart.h"

#include "engine/facilities/Feedback.h"

#include <cmath>

namespace engine {
namespace {

float RawCurve(float t) { return (1.0f - t) * (1.0f - t) * std::sin(2.5f * Mathf::PI * t); }

float CurvePeak() {
  float peak = 0.0f;
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, RawCurve(static_cast<float>(i) / 1000.0f));
  return peak;
}

}  // namespace

ScalePunchPart::ScalePunchPart(Transform* target, Vector3 punch, float duration)
    : target_(target), punch_(punch), duration_(duration > 0.0f ? duration : 0.0f) {}

void ScalePunchPart::SetTarget(Transform* target) {
  Restore();
  target_ = target;
}

float ScalePunchPart::Curve(float t) {
  static const float peak = CurvePeak();
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  return RawCurve(t) / peak;
}

void ScalePunchPart::OnPlay(Feedback& feedback, Vector3) {
  Restore();
  Transform* target = target_ ? target_.Get() : feedback.GetTransform();
  punching_ = target;
  rest_ = target->GetLocalScale();
}

void ScalePunchPart::OnUpdate(float elapsed) {
  Transform* target = punching_.Get();
  if (!target) return;
  const float t = duration_ > 0.0f ? elapsed / duration_ : 1.0f;
  if (t >= 1.0f) {
    Restore();
    return;
  }
  target->SetLocalScale(rest_ * (Vector3(1.0f) + punch_ * Curve(t)));
}

void ScalePunchPart::Restore() {
  if (Transform* target = punching_.Get()) target->SetLocalScale(rest_);
  punching_ = nullptr;
}

}  // namespace engine
