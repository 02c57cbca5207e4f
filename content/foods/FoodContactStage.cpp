/*
 * Sets up a small scene for picturing one food at a time and works out which screen rectangles to
 * cut from it. The constructor builds the lasting parts: lights, placing camera, open box and name
 * label. Show then replaces the food and the tray and keeps the new tray's camera and first set.
 * The view methods only measure what the last Show left, so Show has to come first.
 */
#include "content/foods/FoodContactStage.h"

#include "content/boxes/BoxBuilder.h"
#include "content/camera/CameraRig.h"
#include "content/days/DayLights.h"
#include "content/foods/FoodPrefabs.h"
#include "content/foods/FoodTray.h"
#include "content/ui/PopupKit.h"
#include "content/ui/ScreenCanvas.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/TagsAndLayers.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr const char* kPlacingShot = "PlaceFood";
// Half the width cut out around each view, in world units: a food's neighbours' cells in the box,
// a set's slot with its gap on the tray.
constexpr float kPlayReach = 0.75f;
constexpr float kTrayReach = 0.5f;

// A square around `centre`, `reach` world units to each side as `camera` sees it.
engine::Rect SquareAround(const engine::Camera& camera, engine::Vector3 centre, engine::Vector3 side) {
  // The half width is the on-screen horizontal distance between the centre and a point offset by
  // side, so the square follows the camera's scale at that spot. With the centre at x 540.4 and
  // the edge at 640.8, half rounds to 100 and the rectangle starts at 440, 200 pixels wide.
  const engine::Vector3 middle = camera.WorldToScreenPoint(centre);
  const engine::Vector3 edge = camera.WorldToScreenPoint(centre + side);
  const float half = std::round(std::abs(edge.x - middle.x));
  return {std::round(middle.x) - half, std::round(middle.y) - half, half * 2.0f, half * 2.0f};
}

}  // namespace

FoodContactStage::FoodContactStage() {
  engine::World& world = engine::World::Current();
  BuildDayLights();

  const CameraShot* shot = nullptr;
  for (const CameraShot& candidate : CameraShots())
    if (candidate.name == kPlacingShot) shot = &candidate;
  engine::GameObject* eye = world.CreateGameObject("ContactCamera");
  eye->SetTag(engine::Camera::kMainCameraTag);
  eye->GetTransform()->SetPosition(shot->position);
  eye->GetTransform()->SetRotation(engine::LookRotation(shot->target - shot->position, {0.0f, 1.0f, 0.0f}));
  camera_ = eye->AddComponent<engine::Camera>();
  camera_->SetFieldOfView(60.0f);  // the rig's on a 9:16 phone
  camera_->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera_->SetBackgroundColor({0.99f, 0.93f, 0.86f, 1.0f});

  engine::GameObject* box = world.CreateGameObject("ContactBox");
  BuildBoxModel(*box, BoxModels::Default().Models().front());
  // The lid is hidden so that it does not cover the food on the box floor.
  if (engine::Transform* lid = box->GetTransform()->Find("Lid")) lid->GetGameObject()->SetActive(false);

  engine::Canvas* canvas = screens::MakeScreenCanvas("ContactCanvas", nullptr, screens::kScreensOrder);
  label_ = popup::Label("FoodName", canvas->GetTransform(), "", {}, {900.0f, 90.0f}, 56, popup::palette::Cocoa, true);
  screens::Pin(label_, {0.5f, 1.0f}, {0.0f, -60.0f});
}

void FoodContactStage::Show(const FoodRecord& record) {
  // The previous food and tray are destroyed before their pointers are overwritten; the label
  // stays and only its text changes.
  if (food_) engine::Destroy(food_);
  if (tray_) engine::Destroy(tray_);
  food_ = DisplayCopyPrefab(record).Build();
  food_->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});

  const TrayObjects tray = BuildFoodTray(nullptr, {{record.data->Type, kTrayCopies}}, FoodCatalogue::Default());
  tray_ = tray.root;
  trayCamera_ = tray.camera;
  traySet_ = tray.sets.empty() ? nullptr : tray.sets.front()->GetTransform();
  label_->SetText(std::string(game::ToString(record.data->Type)));
}

engine::Rect FoodContactStage::PlayView() const {
  // Centred on the origin because Show puts the food there; the cut spans 1.5 world units.
  return SquareAround(*camera_, {0.0f, 0.0f, 0.0f}, {kPlayReach, 0.0f, 0.0f});
}

engine::Rect FoodContactStage::TrayView() const {
  // Empty before the first Show, or when the tray was built without a set. Otherwise the tray's
  // own camera does the projection, since that is the one drawing it.
  if (!traySet_) return {};
  return SquareAround(*trayCamera_, traySet_->GetPosition(), {kTrayReach, 0.0f, 0.0f});
}

engine::Rect FoodContactStage::LabelView() const {
  const engine::Rect rect = label_->GetRectTransform()->GetScreenRect();
  return {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)};
}

}  // namespace content
