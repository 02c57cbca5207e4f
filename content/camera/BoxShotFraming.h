#pragma once
// Keeps the box in view whatever its width: the rig's shots are posed for the usual boxes, and
// this mount scales them about the box's centre (the origin) just far enough that the outer walls
// of the box in play stay inside the screen's sides, with a margin. The shots keep their angles,
// so a wide box is seen the same way from a little farther off; narrow boxes keep the shots as
// posed. The screen's shape can change while the game runs (a resized window), so the fit is
// worked out every frame from the camera's current view.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxType.h"

namespace engine {
class Camera;
}

namespace content {

class BoxShotFraming : public engine::Behaviour {
 public:
  // The rig's camera; its local pose is the shot the animator plays.
  engine::Ref<engine::Camera> cam;
  // Share of the half width of the screen kept clear beside the box's walls.
  float sideMargin = 0.06f;
  // How quickly the distance follows a new box (per second, exponential).
  float followRate = 4.0f;
  // A pose that could only fit from far off (a corner behind the camera) backs off no further.
  float maxScale = 2.0f;

  // Half the box's outer width and depth, and its wall height.
  void SetBoxExtents(engine::Vector3 halfExtents) { halfExtents_ = halfExtents; }
  void OnLunchBoxType(game::LunchBoxType type);

  // The scale about the origin at which a camera at local pose (position, rotation), with this
  // vertical field of view (degrees) and aspect, shows the box's sides within the margin; from 1
  // to `maxScale`.
  float FitScale(engine::Vector3 position, engine::Quaternion rotation, float verticalFov, float aspect) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Vector3 halfExtents_{0.0f};
  bool placed_ = false;
};

}  // namespace content
