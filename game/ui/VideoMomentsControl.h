#pragma once
// Keys for staging moments while recording footage on a development machine: praise, a cross,
// failure, the day's end and the box opening or closing. Placed only in a development build.
#include "engine/core/Engine.h"

namespace engine {
class Feedback;
}

namespace game {

class VideoMomentsControl : public engine::Behaviour {
 public:
  static constexpr float kFailDelay = 1.0f;
  static constexpr float kDayCompletedDelay = 0.1f;

  engine::Ref<engine::Feedback> Perfect_FB;
  engine::Ref<engine::Feedback> X_FB;
  engine::Ref<engine::Feedback> Fail_FB;
  engine::Ref<engine::Feedback> FailText_FB;
  engine::Ref<engine::Feedback> Win_FB;

 protected:
  void Update() override;

 private:
  engine::Routine PlayFailLater();
};

}  // namespace game
