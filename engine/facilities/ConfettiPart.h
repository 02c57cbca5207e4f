#pragma once
// A burst of small coloured squares thrown up and out from the play point; they tumble, fall
// under a light gravity, slow in the air and fade out.
#include "engine/facilities/FeedbackEffects.h"
#include "engine/facilities/FeedbackPart.h"

#include <cstdint>
#include <vector>

namespace engine {

struct ConfettiSettings {
  int count = 40;
  float minSpeed = 2.0f, maxSpeed = 4.0f;  // world units per second
  float spreadDegrees = 50.0f;             // half-angle of the cone around straight up
  float minSize = 0.03f, maxSize = 0.06f;
  float minLifetime = 1.2f, maxLifetime = 1.8f;
  float gravity = 4.0f;
  float drag = 1.5f;
  float maxSpin = 540.0f;                  // degrees per second, either way
  // Empty: the game's pastel party colours.
  std::vector<Color> colors;
};

class ConfettiPart : public FeedbackPart {
 public:
  explicit ConfettiPart(ConfettiSettings settings = {});

  const ConfettiSettings& GetSettings() const { return settings_; }
  float GetDuration() const override { return settings_.maxLifetime; }

 protected:
  void OnPlay(Feedback& feedback, Vector3 position) override;
  void OnStop() override;

 private:
  ConfettiSettings settings_;
  std::vector<std::uint64_t> bursts_;
};

}  // namespace engine
