#include "content/camera/CameraRig.h"

#include "content/camera/BoxShotFraming.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Camera.h"
#include "game/core/CameraSwitcher.h"
#include "game/core/ResolutionHandler.h"

namespace content {

using engine::Vector3;

const std::vector<CameraShot>& CameraShots() {
  // The box stands at the origin, its front towards -z; the tray is drawn over the bottom fifth
  // of the screen. The food shots look almost straight down from above the front wall, so the
  // walls hide none of the floor, and aim a little in front of the box's centre so the box sits
  // in the screen above the tray. The tablet framings stand higher: their screens are wider but
  // not as tall.
  static const std::vector<CameraShot> shots = {
      {"Start", {0.0f, 3.1f, -5.0f}, {0.0f, 0.55f, 0.2f}},
      {"PlayZoom", {0.0f, 2.3f, -2.9f}, {0.0f, 0.35f, 0.0f}},
      {"PlaceFood", {0.0f, 5.0f, -1.2f}, {0.0f, 0.0f, -0.05f}},
      {"PlaceFoodIpad", {0.0f, 5.3f, -1.25f}, {0.0f, 0.0f, -0.1f}},
      {"PlaceFoodSpecial", {0.0f, 5.0f, -1.2f}, {0.0f, 0.0f, -0.25f}},
      {"PlaceFoodSpecialIpad", {0.0f, 5.3f, -1.25f}, {0.0f, 0.0f, -0.25f}},
      {"WinBoxClose", {0.0f, 2.7f, -4.3f}, {0.0f, 0.45f, 0.1f}},
      {"SelectBoxColor", {0.9f, 2.0f, -2.6f}, {0.0f, 0.35f, 0.0f}},
      {"PlaceStickers", {0.0f, 3.2f, -1.4f}, {0.0f, 0.3f, 0.0f}},
      {"KitchenUpgrade", {0.0f, 5.0f, -6.8f}, {0.0f, 0.55f, 1.5f}},
      {"LBCustomization", {0.0f, 2.9f, -4.3f}, {0.0f, 0.75f, 0.4f}},
      {"LBCustomization_SelectColor", {1.2f, 3.0f, -3.6f}, {0.0f, -0.45f, 0.2f}},
      {"LBCustomization_PlaceStickers", {0.0f, 6.0f, -2.0f}, {0.0f, 0.0f, -1.55f}},
      // The tiered box: the whole stack from the front, then the tray taken out of it, which stands
      // on the table in front of the stack (content/boxes/StackedBoxBuilder.h), seen like a box.
      {"LBStackedSelectLayer", {0.0f, 3.6f, -5.0f}, {0.0f, 1.0f, -0.2f}},
      {"LBStackedPlaceFood", {0.0f, 4.6f, -2.6f}, {0.0f, 0.0f, -1.55f}},
      {"LBStackedFinish", {0.0f, 2.8f, -4.4f}, {0.0f, 0.9f, 0.0f}},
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
  engine::GameObject* mount = engine::World::Current().CreateGameObject("CameraMount", parent);
  engine::GameObject* rig = engine::World::Current().CreateGameObject("CameraRig", mount->GetTransform());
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
  mount->AddComponent<BoxShotFraming>()->cam = camera;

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
