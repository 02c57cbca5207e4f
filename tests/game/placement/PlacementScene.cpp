/*
 * Builds the play scene that the placement tests share and turns world positions into simulated
 * touches. SetUp prepares the input and Build or BuildModel must follow before any helper is used,
 * because they fill in the cameras, box, rig and tray. The touch helpers project a point through
 * the camera that shows it, feed the simulator and step the world so the game reacts. The
 * remaining helpers read back spots and foods.
 */
#include "tests/game/placement/PlacementScene.h"

#include "engine/render/Camera.h"
#include "game/placement/OverFlowCollider.h"
#include "game/placement/PerfectionChecker.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/PlacementsHandler.h"
#include "game/placement/TagsAndLayers.h"

namespace testing_support {

void PlacementScene::SetUp() {
  GameTest::SetUp();
  game::TagsAndLayers::Register();
  input = std::make_unique<engine::InputSimulator>(world());
  // Interstitial break points are tested on their own; elsewhere undo takes effect at once.
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
}

void PlacementScene::Build(const content::BoxLayout& layout, const std::vector<content::TraySet>& sets) {
  BuildModel(content::GenerateBoxModel(layout), sets);
}

void PlacementScene::BuildModel(const content::BoxModel& model, const std::vector<content::TraySet>& sets) {
  engine::GameObject* eye = MakeObject("MainCamera");
  eye->SetTag(engine::Camera::kMainCameraTag);
  camera = eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition({0.0f, 6.0f, -3.2f});
  eye->GetTransform()->LookAt({0.0f, 0.0f, 0.0f});

  engine::GameObject* root = MakeObject("Box");
  content::LunchBoxOptions options;
  options.jumpToOpen = true;
  const engine::Prefab prefab = content::LunchBoxModelPrefab(model, options);
  engine::GameObject* built = world().Instantiate(prefab, root->GetTransform());
  lunchBox = built->GetComponent<game::LunchBox>();
  // The true arguments take in inactive children too, as spots are hidden while their footprint is
  // not selected.
  box.placements = built->GetComponentInChildren<game::PlacementsHandler>(true);
  box.checkers = built->GetComponentsInChildren<game::PerfectionChecker>(true);
  box.overflows = built->GetComponentsInChildren<game::OverFlowCollider>(true);

  rig = content::BuildPlacementRig(nullptr, content::FoodCatalogue::Default());
  tray = content::BuildFoodTray(nullptr, sets, content::FoodCatalogue::Default());
  world().WakePending();
  world().Wake(root);
  // Waits at most 200 steps for the box to open, so tests start with a box that takes food.
  world().StepUntil([this] { return lunchBox->State() == game::LunchBoxState::Opened; }, 200);
  world().Steps(2);
}

engine::Vector2 PlacementScene::ScreenOf(engine::Vector3 world) const {
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

engine::Vector2 PlacementScene::TrayScreenOf(int set) const {
  // The tray is drawn by its own camera; the main camera would give a different screen point. A
  // set index out of range throws.
  const engine::Vector3 screen = tray.camera->WorldToScreenPoint(tray.sets.at(set)->GetTransform()->GetPosition());
  return {screen.x, screen.y};
}

void PlacementScene::SelectSet(int set) {
  input->Tap(TrayScreenOf(set));
  // Outlasts the second announcement, which comes about 0.1 s after the first.
  world().StepSeconds(0.15);
}

void PlacementScene::Stroke(const std::vector<engine::Vector3>& worldPoints, int framesPerPoint) {
  // The list must not be empty. Three points at 2 frames each take 6 steps, plus one for the
  // release.
  input->Press(ScreenOf(worldPoints.front()));
  world().Steps(framesPerPoint);
  for (std::size_t i = 1; i < worldPoints.size(); ++i) {
    input->MoveTo(ScreenOf(worldPoints[i]));
    world().Steps(framesPerPoint);
  }
  input->Release();
  world().Step();
}

void PlacementScene::Settle(double seconds) { world().StepSeconds(seconds); }

std::vector<game::Placement*> PlacementScene::Spots(game::PlacementType type) const {
  std::vector<game::Placement*> spots;
  // Includes hidden spots, so a test can inspect a footprint that is not on show.
  for (game::Placement* spot : box.placements->GetComponentsInChildren<game::Placement>(true)) {
    if (spot->Type() == type) spots.push_back(spot);
  }
  return spots;
}

std::vector<game::FoodItem*> PlacementScene::FoodsInBox() const {
  std::vector<game::FoodItem*> foods;
  for (const auto& food : lunchBox->FoodItems()) {
    // Skips handles whose food is gone.
    if (food) foods.push_back(food.Get());
  }
  return foods;
}

}  // namespace testing_support
