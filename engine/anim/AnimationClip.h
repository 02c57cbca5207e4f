#pragma once
// Keyframed curves over time for the local position, rotation, scale and active flag of an
// object and its named children, plus events at normalised times. Shared between animators
// through shared_ptr; an Animator plays it against its own object.
//
//   auto open = std::make_shared<AnimationClip>("Open", 0.5f);
//   open->AddEulerCurve("Lid", {{0, {0, 0, 0}}, {0.5f, {-110, 0, 0}}}, Interpolation::Smooth)
//       .AddEvent(0, "OnOpenStart")
//       .AddEvent(1, "OnOpendAnimEvent");
#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Active };

// Linear: straight between keys. Smooth: eases out of and into every key. Step: holds each key
// until the next.
enum class Interpolation { Linear, Smooth, Step };

struct Vector3Key {
  float time;
  Vector3 value;
};
struct RotationKey {
  float time;
  Quaternion value;
};
struct ActiveKey {
  float time;
  bool value;
};

struct AnimationEvent {
  float normalizedTime;  // 0 = start of the clip, 1 = its end
  std::string functionName;
};

class AnimationClip {
 public:
  // A value on one curve. Positions and scales use xyz, rotations are quaternions (x, y, z, w),
  // the active flag is x > 0.5.
  using Value = Vector4;

  struct Curve {
    std::string path;  // "" is the animated object; "Lid" or "Lid/Handle" are children
    AnimatedProperty property;
    Interpolation interpolation;
    bool euler;  // rotation keys are euler degrees, interpolated per angle, so 0 -> 360 spins
    std::vector<float> times;
    std::vector<Value> values;
    Value Evaluate(float time) const;
  };

  // A length of 0 (or less than the last key) stretches to the last key.
  explicit AnimationClip(std::string name, float length = 0.0f, bool loop = false);

  const std::string& GetName() const { return name_; }
  float GetLength() const { return length_; }
  void SetLength(float seconds);
  bool IsLooping() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Keys are sorted by time; a curve without keys is reported and left out.
  AnimationClip& AddPositionCurve(std::string path, std::vector<Vector3Key> keys,
                                  Interpolation interpolation = Interpolation::Linear);
  AnimationClip& AddEulerCurve(std::string path, std::vector<Vector3Key> degrees,
                               Interpolation interpolation = Interpolation::Linear);
  AnimationClip& AddRotationCurve(std::string path, std::vector<RotationKey> keys,
                                  Interpolation interpolation = Interpolation::Linear);
  AnimationClip& AddScaleCurve(std::string path, std::vector<Vector3Key> keys,
                               Interpolation interpolation = Interpolation::Linear);
  AnimationClip& AddActiveCurve(std::string path, std::vector<ActiveKey> keys);
  // The time is clamped to 0..1.
  AnimationClip& AddEvent(float normalizedTime, std::string functionName);

  const std::vector<Curve>& Curves() const { return curves_; }
  const std::vector<AnimationEvent>& Events() const { return events_; }

  // Blends two values of a property: rotations turn the short way, active flags switch halfway.
  static Value Blend(AnimatedProperty property, const Value& from, const Value& to, float weight);
  static Value FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
  static Quaternion ToQuaternion(const Value& v) { return Quaternion(v.w, v.x, v.y, v.z); }

 private:
  AnimationClip& AddCurve(Curve curve);

  std::string name_;
  float length_;
  bool explicitLength_;
  bool loop_;
  std::vector<Curve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
