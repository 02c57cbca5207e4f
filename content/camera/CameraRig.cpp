#include "content/camera/CameraRig.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Camera.h"
#include "game/core/CameraSwitcher.h"
#include "game/core/ResolutionHandler.h"

namespace content {

using engine::Vector3;

const std::vector<CameraShot>& CameraShots() {
  // The box stands at the origin, its front towards -z; the tray strip lies in front of it, so
  // the food shots look down steeply and keep the lower part of the screen for the tray.
  static const std::vector<CameraShot> shots = {
      {"Start", {0.0f, 3.1f, -5.0f}, {0.0f, 0.55f, 0.2f}},
      {"PlayZoom", {0.0f, 2.3f, -2.9f}, {0.0f, 0.35f, 0.0f}},
      {"PlaceFood", {0.0f, 4.6f, -2.6f}, {0.0f, 0.0f, -0.5f}},
      {"PlaceFoodIpad", {0.0f, 4.0f, -2.8f}, {0.0f, 0.0f, -0.4f}},
      {"PlaceFoodSpecial", {0.0f, 4.2f, -1.6f}, {0.0f, 0.0f, -0.3f}},
      {"PlaceFoodSpecialIpad", {0.0f, 3.8f, -1.8f}, {0.0f, 0.0f, -0.25f}},
      {"WinBoxClose", {0.0f, 2.7f, -4.3f}, {0.0f, 0.45f, 0.1f}},
      {"SelectBoxColor", {0.9f, 2.0f, -2.6f}, {0.0f, 0.35f, 0.0f}},
      {"PlaceStickers", {0.0f, 3.2f, -1.4f}, {0.0f, 0.3f, 0.0f}},
      {"KitchenUpgrade", {0.0f, 2.8f, -6.0f}, {0.0f, 1.2f, 2.0f}},
      {"LBCustomization", {0.0f, 2.2f, -3.0f}, {0.0f, 0.4f, 0.0f}},
      {"LBCustomization_SelectColor", {1.0f, 2.0f, -2.5f}, {0.0f, 0.35f, 0.0f}},
      {"LBCustomization_PlaceStickers", {0.0f, 3.1f, -1.3f}, {0.0f, 0.3f, 0.0f}},
      {"LBStackedSelectLayer", {0.0f, 3.0f, -3.4f}, {0.0f, 0.6f, 0.0f}},
      {"LBStackedPlaceFood", {0.0f, 4.0f, -2.2f}, {0.0f, 0.2f, -0.4f}},
      {"LBStackedFinish", {0.0f, 2.4f, -3.8f}, {0.0f, 0.7f, 0.0f}},
  };
  return shots;
}

std::shared_ptr<engine::AnimatorController> MakeCameraRigController(const std::vector<CameraShot>& shots) {
  auto controller = std::make_shared<engine::AnimatorController>("CameraRig");
  for (const CameraShot& shot : shots) {
    const engine::Quaternion rotation = engine::LookRotation(shot.target - shot.position, {0.0f, 1.0f, 0.0f});
    auto pose = std::make_shared<engine::AnimationClip>(shot.name, 0.1f);
    pose->AddPositionCurve("", {{0.0f, shot.position}}).AddRotationCurve("", {{0.0f, rotation}});
    controller->AddState(shot.name, pose);
  }
  controller->SetDefaultState("Start");
  return controller;
}

engine::GameObject* BuildCameraRig(engine::Transform* parent, engine::GameObject* spotLight) {
  engine::GameObject* rig = engine::World::Current().CreateGameObject("CameraRig", parent);
  rig->SetTag(engine::Camera::kMainCameraTag);
  const CameraShot& start = CameraShots().front();
  rig->GetTransform()->SetPosition(start.position);
  rig->GetTransform()->SetRotation(engine::LookRotation(start.target - start.position, {0.0f, 1.0f, 0.0f}));

  auto* camera = rig->AddComponent<engine::Camera>();
  camera->SetFieldOfView(55.0f);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.99f, 0.93f, 0.86f, 1.0f});
  rig->AddComponent<engine::Animator>()->SetController(MakeCameraRigController(CameraShots()));
  rig->AddComponent<game::CameraSwitcher>();

  // Width over height: tall phones need the widest view to keep the box and the tray in frame.
  auto* resolution = rig->AddComponent<game::ResolutionHandler>();
  resolution->cam = camera;
  resolution->SpotLight = spotLight;
  resolution->resData = {
      {{0.0f, 0.5f}, 66.0f, 4.6f, {}, {}, false},     // 9:18 and taller phones
      {{0.5f, 0.6f}, 60.0f, 4.4f, {}, {}, false},     // 9:16 phones and phone-shaped windows
      {{0.6f, 0.8f}, 52.0f, 4.2f, {}, {}, false},     // tablets held upright (10:16, 3:4)
      {{0.8f, 100.0f}, 44.0f, 4.0f, {}, {}, false},   // square and landscape windows
  };
  return rig;
}

}  // namespace content
