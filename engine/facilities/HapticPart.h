#pragma once
// A haptic pulse; nothing while Haptics is switched off.
#include "engine/facilities/FeedbackPart.h"

namespace engine {

class HapticPart : public FeedbackPart {
 public:
  explicit HapticPart(float strength = 0.5f, float duration = 0.05f);

  float GetStrength() const { return strength_; }
  float GetPulseDuration() const { return pulseDuration_; }

 protected:
  void OnPlay(Feedback& feedback, Vector3 position) override;

 private:
  float strength_;
  float pulseDuration_;
};

}  // namespace engine
