#pragma once
// One step of a Feedback: it starts `delay` seconds after the feedback plays and may then run
// for a while (a punch animates, a sound rings). Game content composes feedbacks from the parts
// in this folder, and may write its own by deriving from this class.
#include "engine/math/Math.h"

namespace engine {

class Feedback;

class FeedbackPart {
 public:
  virtual ~FeedbackPart() = default;

  float GetDelay() const { return delay_; }
  void SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; }
  // How long the part runs once started, read right after it starts; 0 for instant parts.
  virtual float GetDuration() const { return 0.0f; }

 protected:
  friend class Feedback;
  // Starts the part at `position`: where the feedback was played, or its object's position.
  virtual void OnPlay(Feedback& feedback, Vector3 position) = 0;
  // Each frame while the part runs, with its seconds since it started (at most its duration;
  // the last call has exactly the duration).
  virtual void OnUpdate(float /*elapsed*/) {}
  // The feedback is played again while this part still runs: whatever it animates on an object
  // settles back before the part starts over. Sounds, texts and confetti already out play on.
  virtual void OnReplay() {}
  // The feedback was stopped or its object deactivated: halt at once and put back what it changed.
  virtual void OnStop() {}

 private:
  float delay_ = 0.0f;
};

}  // namespace engine
