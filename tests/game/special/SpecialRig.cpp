/*
 * Sets up a special box with its tray, camera and simulated finger, and plays touches on it frame
 * by frame. SetUp has to run first, then Build, which fills the pointers that the lookups and
 * gestures read. World points become screen points through the rig's camera, and the gestures
 * share the finger's last position, so a press must come before a move. Build ends with the box
 * opened and one frame stepped, which starts the layer routine.
 */
#include "tests/game/special/SpecialRig.h"

#include "content/special/SpecialLevelHooks.h"
#include "content/special/SpecialLevelParts.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/PlayerInput.h"
#include "game/placement/TagsAndLayers.h"
#include "game/special/InsideBoxPlacementColliders.h"
#include "game/special/PlacementCollider.h"
#include "game/special/SpecialItem.h"
#include "game/special/SpecialItemPlacer.h"

namespace testing_support {

using game::SpecialItemType;

void SpecialRig::SetUp() {
  GameTest::SetUp();
  game::TagsAndLayers::Register();
  input = std::make_unique<engine::InputSimulator>(world());
  game::GameManager::Instance();
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
}

content::SpecialLayout SpecialRig::ThreeLayers() {
  content::SpecialLayout layout;
  layout.name = game::SpecialLevelName::AppleFrogs;
  layout.layers = {
      {1, {{SpecialItemType::Sandwich, {-0.5f, 0.0f, 0.0f}, 0.0f}, {SpecialItemType::Sandwich, {0.5f, 0.0f, 0.0f}, 0.0f}}},
      {2, {{SpecialItemType::GreenApple, {-0.5f, 0.24f, 0.0f}, 0.0f}}},
      {3, {{SpecialItemType::Blueberry, {-0.5f, 0.6f, -0.1f}, 0.0f}}},
  };
  return layout;
}

void SpecialRig::Build(const content::SpecialLayout& layout) {
  engine::GameObject* eye = MakeObject("MainCamera");
  eye->SetTag(engine::Camera::kMainCameraTag);
  camera = eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition({0.0f, 6.0f, -2.6f});
  eye->GetTransform()->LookAt({0.0f, 0.0f, -0.7f});
  MakeObject("PlayerInput")->AddComponent<game::PlayerInput>();

  box = engine::World::Current().CreateGameObject("Box");
  layers = content::BuildInsideBoxPlacementColliders(*box, layout);
  setting = content::BuildSpecialItemSetting(layout, kFloor, 1, nullptr);
  placer = setting->GetComponentInChildren<game::SpecialItemPlacer>();
  // Woken only after both halves are built and the placer is found; the Opened event comes later
  // still, once the layers are active and can hear it.
  world().Wake(box);
  world().Wake(setting);
  layers->GetGameObject()->SetActive(true);
  world().Step();
  game::LunchBox::s_OnStateChanged_event.Invoke(game::LunchBoxState::Opened);
  world().Step();
}

game::PlacementCollider* SpecialRig::Target(int layer, int index) const {
  return layers->itemLayers.at(layer).PlacementColliders.at(index).Get();
}

// Returns the first match still Unpicked, so a placed item is passed over, and null when none is
// left.
game::SpecialItem* SpecialRig::TrayItem(SpecialItemType type) const {
  for (game::SpecialItem* item : setting->GetComponentsInChildren<game::SpecialItem>(true))
    if (item->Type() == type && item->State() == game::SpecialItemState::Unpicked) return item;
  return nullptr;
}

engine::Vector2 SpecialRig::ScreenOf(engine::Vector3 world) const {
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

engine::Vector2 SpecialRig::Above(const game::PlacementCollider& target) const {
  engine::Vector3 point = target.GetTransform()->GetPosition();
  // The camera looks down at a slant, so the target's own screen point would miss it at the
  // placer's height. For a target at (-0.5, 0, 0) and height 1.3, that line of sight passes
  // through about (-0.39, 1.3, -0.56).
  point.y = placer->GetTransform()->GetPosition().y;
  return ScreenOf(point);
}

engine::Vector2 SpecialRig::ScreenOfItem(const game::SpecialItem& item) const {
  return ScreenOf(item.GetTransform()->GetPosition() + engine::Vector3(0.0f, 0.05f, 0.0f));
}

void SpecialRig::PressOn(const game::SpecialItem& item, int frames) {
  finger = ScreenOfItem(item);
  input->Press(finger);
  world().Steps(frames);
}

void SpecialRig::MoveTo(engine::Vector2 point, int frames) {
  // Copied because finger changes in the loop; counting from 1 to frames makes the last step land
  // exactly on the point.
  const engine::Vector2 from = finger;
  for (int i = 1; i <= frames; ++i) {
    finger = glm::mix(from, point, static_cast<float>(i) / static_cast<float>(frames));
    input->MoveTo(finger);
    world().Step();
  }
}

void SpecialRig::Release() {
  input->Release();
  world().Step();
}

// Takes 15 + 20 + 12 + 1 = 48 frames and does not wait for the arrival; callers that need it wait
// for PlacingItems to empty.
void SpecialRig::Carry(const game::SpecialItem& item, const game::PlacementCollider& target) {
  PressOn(item, 15);
  MoveTo(Above(target), 20);
  world().Steps(12);
  Release();
}

}  // namespace testing_support
