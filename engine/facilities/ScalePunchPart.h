#pragma once
// Punches a transform's scale: it swells by `punch` (relative to its scale at rest), dips a
// little below and settles back exactly at rest after `duration` seconds. Without a target it
// punches the feedback's own object. Stopping the feedback puts the scale back at once. Punches
// overlapping on one target share its rest scale; the last to finish puts it back.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/facilities/FeedbackPart.h"

namespace engine {

class ScalePunchPart : public FeedbackPart {
 public:
  explicit ScalePunchPart(Transform* target = nullptr, Vector3 punch = Vector3(0.2f), float duration = 0.3f);

  Transform* GetTarget() const { return target_.Get(); }
  void SetTarget(Transform* target);
  Vector3 GetPunch() const { return punch_; }
  void SetPunch(Vector3 punch) { punch_ = punch; }
  float GetDuration() const override { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }

  // The punch's shape over its life t in [0, 1]: 0 at both ends, 1 at its peak.
  static float Curve(float t);

 protected:
  void OnPlay(Feedback& feedback, Vector3 position) override;
  void OnUpdate(float elapsed) override;
  void OnReplay() override { Restore(); }
  void OnStop() override { Restore(); }

 private:
  void Restore();

  Ref<Transform> target_;
  Ref<Transform> punching_;  // the transform this part holds while it punches it
  Vector3 punch_;
  float duration_;
  Vector3 rest_{1.0f};
};

}  // namespace engine
