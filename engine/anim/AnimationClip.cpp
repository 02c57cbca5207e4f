/*
 * Builds curves from typed keys and works out their values at a given time. The curve methods go
 * through MakeCurve, which sorts the keys and packs them into four-component values, and then
 * AddCurve, which rejects empty curves and stretches a clip that has no explicit length. Evaluate
 * relies on that preparation: times ascend and there is at least one key. It hands rotations out
 * as quaternions whatever form the keys had, which is the form Blend takes.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {
namespace {

template <typename Key, typename ToValue>
AnimationClip::Curve MakeCurve(std::string path, AnimatedProperty property, Interpolation interpolation,
                               bool euler, std::vector<Key> keys, ToValue toValue) {
  // Stable, so keys with the same time keep the order given; two such keys make a jump from the
  // first value to the second. Negative times are raised to 0 only after sorting, which leaves the
  // order intact.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  AnimationClip::Curve curve{std::move(path), property, interpolation, euler, {}, {}};
  for (const Key& key : keys) {
    curve.times.push_back(std::max(key.time, 0.0f));
    curve.values.push_back(toValue(key.value));
  }
  return curve;
}

AnimationClip::Value Vector3Value(const Vector3& v) { return {v, 0.0f}; }

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), explicitLength_(length > 0), loop_(loop) {}

void AnimationClip::SetLength(float seconds) {
  length_ = std::max(seconds, 0.0f);
  explicitLength_ = seconds > 0;
  // Without an explicit length the clip ends at the latest key of its curves. back() is valid
  // because AddCurve stores no empty curve. An explicit length stays as set, even when keys lie
  // past it.
  if (!explicitLength_) {
    for (const Curve& curve : curves_) length_ = std::max(length_, curve.times.back());
  }
}

AnimationClip& AnimationClip::AddCurve(Curve curve) {
  if (curve.times.empty()) {
    Log::Warning("Animation clip '{}' has a curve without keys for '{}'; left out", name_, curve.path);
    return *this;
  }
  if (!explicitLength_) length_ = std::max(length_, curve.times.back());
  curves_.push_back(std::move(curve));
  return *this;
}

AnimationClip& AnimationClip::AddPositionCurve(std::string path, std::vector<Vector3Key> keys,
                                               Interpolation interpolation) {
  return AddCurve(MakeCurve(std::move(path), AnimatedProperty::LocalPosition, interpolation, false,
                            std::move(keys), Vector3Value));
}

AnimationClip& AnimationClip::AddEulerCurve(std::string path, std::vector<Vector3Key> degrees,
                                            Interpolation interpolation) {
  return AddCurve(MakeCurve(std::move(path), AnimatedProperty::LocalRotation, interpolation, true,
                            std::move(degrees), Vector3Value));
}

AnimationClip& AnimationClip::AddRotationCurve(std::string path, std::vector<RotationKey> keys,
                                               Interpolation interpolation) {
  // Slerp in Evaluate expects unit quaternions, so each key is normalised on the way in.
  return AddCurve(MakeCurve(std::move(path), AnimatedProperty::LocalRotation, interpolation, false,
                            std::move(keys), [](const Quaternion& q) { return FromQuaternion(glm::normalize(q)); }));
}

AnimationClip& AnimationClip::AddScaleCurve(std::string path, std::vector<Vector3Key> keys,
                                            Interpolation interpolation) {
  return AddCurve(MakeCurve(std::move(path), AnimatedProperty::LocalScale, interpolation, false,
                            std::move(keys), Vector3Value));
}

AnimationClip& AnimationClip::AddActiveCurve(std::string path, std::vector<ActiveKey> keys) {
  return AddCurve(MakeCurve(std::move(path), AnimatedProperty::Active, Interpolation::Step, false, std::move(keys),
                            [](bool on) { return Value(on ? 1.0f : 0.0f, 0, 0, 0); }));
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string functionName) {
  events_.push_back({Mathf::Clamp01(normalizedTime), std::move(functionName)});
  // Events at the same time keep the order in which they were added.
  std::stable_sort(events_.begin(), events_.end(), [](const AnimationEvent& a, const AnimationEvent& b) {
    return a.normalizedTime < b.normalizedTime;
  });
  return *this;
}

AnimationClip::Value AnimationClip::Curve::Evaluate(float time) const {
  // The first key at or after the time (after it, for steps, so a step lands on its key);
  // before the first key and after the last, the curve holds.
  const auto next = interpolation == Interpolation::Step ? std::upper_bound(times.begin(), times.end(), time)
                                                         : std::lower_bound(times.begin(), times.end(), time);
  Value value;
  if (next == times.begin()) {
    value = values.front();
  } else if (next == times.end()) {
    value = values.back();
  } else {
    const std::size_t hi = static_cast<std::size_t>(next - times.begin()), lo = hi - 1;
    // lower_bound makes times[lo] < time <= times[hi], so the divisor is above 0 even with
    // repeated times. With keys at 1 s and 3 s, time 1.5 gives t = 0.25, which Smooth turns into
    // 0.0625 * 2.5 = 0.15625.
    float t = interpolation == Interpolation::Step ? 0.0f : (time - times[lo]) / (times[hi] - times[lo]);
    if (interpolation == Interpolation::Smooth) t = t * t * (3.0f - 2.0f * t);
    // Quaternion keys return here. Euler keys are mixed as angles first and converted at the end,
    // so halfway from 0 to 360 is 180 degrees rather than no turn.
    if (property == AnimatedProperty::LocalRotation && !euler) {
      return FromQuaternion(glm::slerp(ToQuaternion(values[lo]), ToQuaternion(values[hi]), t));
    }
    value = values[lo] + (values[hi] - values[lo]) * t;
  }
  if (property == AnimatedProperty::LocalRotation && euler) return FromQuaternion(Euler(Vector3(value)));
  return value;
}

AnimationClip::Value AnimationClip::Blend(AnimatedProperty property, const Value& from, const Value& to, float weight) {
  switch (property) {
    case AnimatedProperty::LocalRotation:
      return FromQuaternion(glm::slerp(ToQuaternion(from), ToQuaternion(to), weight));
    case AnimatedProperty::Active:
      // At a weight of exactly 0.5 the new flag already applies.
      return weight >= 0.5f ? to : from;
    default:
      return from + (to - from) * weight;
  }
}

}  // namespace engine
