#pragma once
// A finger that taps on a button over and over, to show the player where to press: it glides
// between two poses (position and scale), one stroke every clickSpeed seconds of real time.
#include "engine/core/Engine.h"

namespace engine {
class RectTransform;
}

namespace game::HongbaoStarter {

class FingerClick : public engine::Behaviour {
 public:
  static constexpr float kArrived = 0.00001f;

  engine::Ref<engine::RectTransform> fingerPoint;
  engine::Vector2 point0{0.0f};
  engine::Vector2 scale0{1.0f};
  engine::Vector2 point1{0.0f};
  engine::Vector2 scale1{1.0f};
  float clickSpeed = 0.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Pose(engine::Vector2 point, engine::Vector2 scale);

  bool towardPose1_ = true;
  float pointSpeed_ = 0.0f;
  float scaleSpeed_ = 0.0f;
};

}  // namespace game::HongbaoStarter
