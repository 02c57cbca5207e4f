#include "engine/facilities/ScalePunchPart.h"

#include "engine/core/StaticReset.h"
#include "engine/facilities/Feedback.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

float RawCurve(float t) { return (1.0f - t) * (1.0f - t) * std::sin(2.5f * Mathf::PI * t); }

float CurvePeak() {
  float peak = 0.0f;
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, RawCurve(static_cast<float>(i) / 1000.0f));
  return peak;
}

// Transforms being punched, with their scale at rest and how many punches hold them. Two
// feedbacks punching one button at once (a looping highlight and a click) share the rest scale,
// so neither takes the other's swell for rest and the button never creeps larger.
struct Punched {
  Ref<Transform> target;
  Vector3 rest;
  int holds;
};
std::vector<Punched> g_punched;
StaticReset g_reset{[] { g_punched.clear(); }};

Vector3 Hold(Transform* target) {
  std::erase_if(g_punched, [](const Punched& p) { return !p.target; });
  for (Punched& p : g_punched) {
    if (p.target.Get() == target) {
      ++p.holds;
      return p.rest;
    }
  }
  g_punched.push_back({target, target->GetLocalScale(), 1});
  return g_punched.back().rest;
}

// Puts the rest scale back once the last punch on the target lets go.
void Release(Transform* target) {
  for (auto it = g_punched.begin(); it != g_punched.end(); ++it) {
    if (it->target.Get() != target) continue;
    if (--it->holds == 0) {
      target->SetLocalScale(it->rest);
      g_punched.erase(it);
    }
    return;
  }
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
  rest_ = Hold(target);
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
  if (Transform* target = punching_.Get()) Release(target);
  punching_ = nullptr;
}

}  // namespace engine
