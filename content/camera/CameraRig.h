#pragma once
// The day scene's camera: a rig whose shots are the states of its animator, each a pose it glides
// into, with the phone and tablet framings, and the aspect bands that widen the view on tall
// screens.
#include "engine/core/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
}

namespace content {

struct CameraShot {
  std::string name;
  engine::Vector3 position;
  engine::Vector3 target;  // the point the camera looks at
};

// Every shot the camera switcher names.
const std::vector<CameraShot>& CameraShots();
std::shared_ptr<engine::AnimatorController> MakeCameraRigController(const std::vector<CameraShot>& shots);
// The rig (tagged "MainCamera") with its switcher and aspect bands, on a mount that backs the
// shots off for wide boxes; `spotLight` is the light whose height the bands set.
engine::GameObject* BuildCameraRig(engine::Transform* parent, engine::GameObject* spotLight);

}  // namespace content
