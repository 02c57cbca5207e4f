// Plays one whole box of the shipped content with simulated touches only: lift the finger over a
// tray set, drag across the box over free spots of its food's footprint, repeat until the tray is
// empty. The foods must come to rest inside the box and the box must close.
#include "content/boxes/BoxBuilder.h"
#include "content/foods/PlacementRig.h"
#include "content/levels/LevelHooks.h"
#include "content/levels/TrayDescriptions.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementPoint.h"
#include "game/placement/PlacementsHandler.h"
#include "game/placement/TagsAndLayers.h"
#include "engine/physics/Collider.h"
#include "tests/support/GameTest.h"

#include <algorithm>

using namespace game;

namespace {

// Play must run before any other helper: it builds the box, tray and cameras and fills the fields
// that FreeSpotPath, Stroke and the test body read.
class PlacementBoxScenario : public testing_support::GameTest {
 protected:
  void Play(const std::string& trayName, LunchBoxType type) {
    TagsAndLayers::Register();
    input = std::make_unique<engine::InputSimulator>(world());
    AdPlaySequenceSystem::Instance()->ShowInterAds = false;
    engine::GameObject* eye = MakeObject("MainCamera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    camera = eye->AddComponent<engine::Camera>();
    eye->GetTransform()->SetPosition({0.0f, 6.5f, -2.6f});
    eye->GetTransform()->LookAt({0.0f, 0.0f, 0.0f});

    content::MiniLevelDescription level;
    level.box = type;
    level.jumpToOpen = true;
    level.foodSetting = trayName;
    boxObject = content::BuildLevelBox(level, 1, nullptr);
    box = boxObject->GetComponent<LunchBox>();
    content::BuildPlacementRig(nullptr, content::FoodCatalogue::Default());
    engine::GameObject* setting = content::BuildLevelFoodSetting(level, 1, nullptr);
    sets = setting->GetComponentsInChildren<FoodItemSet>(true);
    trayCamera = setting->GetComponentInChildren<engine::Camera>(true);
    world().WakePending();
    // No touch is sent here, so the wait relies on jumpToOpen set above; a box still shut after
    // 300 steps fails the test.
    ASSERT_TRUE(world().StepUntil([this] { return box->State() == LunchBoxState::Opened; }, 300));
    world().Steps(2);
    model = content::BoxModels::Default().Find(type);
  }

  // Box and tray are seen by different cameras, so the caller names the one that shows its point:
  // trayCamera for a set, camera for a spot in the box. The depth in s.z is dropped.
  engine::Vector2 Screen(const engine::Camera* through, engine::Vector3 world) const {
    const engine::Vector3 s = through->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // Where a finger meets each free spot of the selected food: the middle of its first anchor cell.
  std::vector<engine::Vector3> FreeSpotPath() const {
    std::vector<engine::Vector3> path;
    std::vector<const Placement*> taken;
    for (const Placement* spot : boxObject->GetComponentsInChildren<Placement>(false)) {
      // Spots in these states are left out, so the path goes stale as foods land and must be
      // worked out again before each stroke.
      if (spot->State() == PlacementState::Used || spot->State() == PlacementState::Blocked) continue;
      const PlacementPoint* point = spot->GetComponentInChildren<PlacementPoint>(false);
      const engine::Collider* volume = point ? point->GetComponent<engine::Collider>() : nullptr;
      if (volume == nullptr) continue;
      // The collider's centre is local to the anchor point, so it is turned into a world position
      // before a camera can project it.
      path.push_back(point->GetTransform()->TransformPoint(volume->GetCenter()));
    }
    return path;
  }

  // Presses on the first point, visits every point including the first, then lifts. Three points
  // take 4 + 3 * 4 + 2 = 18 steps. An empty path sends no touch at all, since front() needs an
  // element.
  void Stroke(const std::vector<engine::Vector3>& points) {
    if (points.empty()) return;
    input->Press(Screen(camera, points.front()));
    world().Steps(4);
    for (const engine::Vector3& p : points) {
      input->MoveTo(Screen(camera, p));
      world().Steps(4);
    }
    input->Release();
    world().Steps(2);
  }

  engine::Camera* camera = nullptr;
  engine::Camera* trayCamera = nullptr;
  engine::GameObject* boxObject = nullptr;
  LunchBox* box = nullptr;
  const content::BoxModel* model = nullptr;
  std::vector<FoodItemSet*> sets;
  std::unique_ptr<engine::InputSimulator> input;
};

TEST_F(PlacementBoxScenario, APlayerFillsTheWholeBoxFromTheTrayTheFoodsRestInsideAndTheBoxCloses) {
  Play("SampleTray1", LunchBoxType::LunchBox1);
  ASSERT_EQ(sets.size(), 3u);
  int expectedFoods = 0;
  // Summed before the first stroke, while the tray is still full, to compare with the box's foods
  // at the end.
  for (const FoodItemSet* set : sets) expectedFoods += set->NumberOfFoodItems();

  // Largest footprint first, so the smaller foods fill around it.
  auto cells = [](const FoodItemSet* set) {
    // A footprint of 2 by 3 counts as 6 and so goes before one of 2 by 2, which counts as 4.
    const engine::Vector2 size = content::FoodCatalogue::FootprintSize(set->MyFoodItem()->Data().RequiredPlacementType);
    return size.x * size.y;
  };
  // Sets of equal footprint keep their tray order, so the filling order does not vary between
  // runs.
  std::stable_sort(sets.begin(), sets.end(), [&](const FoodItemSet* a, const FoodItemSet* b) { return cells(a) > cells(b); });
  for (FoodItemSet* set : sets) {
    // One stroke may leave foods over, so a set gets up to four, each with a new tap and a new
    // path. A set that still holds food is reported below, and the next one is tried all the same.
    for (int attempt = 0; attempt < 4 && !set->IsEmpty(); ++attempt) {
      input->Tap(Screen(trayCamera, set->GetTransform()->GetPosition()));
      world().StepSeconds(0.2);
      ASSERT_TRUE(set->IsSelected());
      world().StepSeconds(0.3);  // the anchors of spots under earlier foods notice them
      Stroke(FreeSpotPath());
      world().StepSeconds(0.6);
    }
    EXPECT_TRUE(set->IsEmpty()) << ToString(set->MyFoodItem()->Data().Type);
  }

  // The box has to close without another touch, within 480 steps.
  ASSERT_TRUE(world().StepUntil([this] { return box->State() == LunchBoxState::FinishClosed; }, 60 * 8));
  const auto& foods = box->FoodItems();
  EXPECT_EQ(static_cast<int>(foods.size()), expectedFoods);
  // Positions are compared in world space, so the limits assume a box centred on the origin with
  // its floor near y = 0. An inner size of 4 by 3 allows x from -2 to 2 and z from -1.5 to 1.5;
  // half.y is the limit for z.
  const engine::Vector2 half = model->inner * 0.5f;
  for (const auto& food : foods) {
    ASSERT_TRUE(food);
    const engine::Vector3 p = food->GetTransform()->GetPosition();
    EXPECT_EQ(food->State(), FoodItemState::Placed);
    EXPECT_GT(p.y, -0.02f) << food->GetName();
    EXPECT_LT(p.y, model->wallHeight) << food->GetName();
    EXPECT_LE(std::abs(p.x), half.x) << food->GetName();
    EXPECT_LE(std::abs(p.z), half.y) << food->GetName();
  }
}

}  // namespace
