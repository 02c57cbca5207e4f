// What a filled box costs the frame: LunchBox7 (the largest model) with its placements, overflow
// volumes and compartment checkers, the placement rig and a tray, holding 20, 60 or 150 foods
// that have come to rest (of the 150, those left higher than the walls go back to the tray; the
// counter says how many stay). A finger held over the box keeps every ray and the grid preview busy.
#include "content/boxes/BoxBuilder.h"
#include "content/foods/FoodPrefabs.h"
#include "content/foods/FoodTray.h"
#include "content/foods/PlacementRig.h"
#include "engine/core/World.h"
#include "engine/input/InputSimulator.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/FoodItem.h"
#include "game/placement/TagsAndLayers.h"

#include <benchmark/benchmark.h>

namespace {

using game::FoodItemType;

void BM_FrameOfAFilledBox(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  game::TagsAndLayers::Register();
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
  engine::GameObject* eye = world.CreateGameObject("MainCamera");
  eye->SetTag(engine::Camera::kMainCameraTag);
  auto* camera = eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition({0.0f, 6.5f, -2.6f});
  eye->GetTransform()->LookAt({0.0f, 0.0f, 0.0f});

  const content::BoxModel& model = *content::BoxModels::Default().Find(game::LunchBoxType::LunchBox7);
  content::LunchBoxOptions options;
  options.jumpToOpen = true;
  auto* box = content::LunchBoxModelPrefab(model, options).Build()->GetComponent<game::LunchBox>();
  const content::FoodCatalogue& catalogue = content::FoodCatalogue::Default();
  content::BuildPlacementRig(nullptr, catalogue);
  content::BuildFoodTray(nullptr, {{FoodItemType::Apple, 5}, {FoodItemType::Cherry, 8}}, catalogue);
  world.WakePending();
  world.StepUntil([box] { return box->State() == game::LunchBoxState::Opened; }, 300);

  // Small foods dropped in layers over the floor, handed to physics and left to settle.
  const FoodItemType kinds[] = {FoodItemType::Cherry, FoodItemType::Blueberry, FoodItemType::Strawberry,
                                FoodItemType::Almonds, FoodItemType::Candies};
  const int count = static_cast<int>(state.range(0));
  const int across = 9, deep = 6;
  for (int i = 0; i < count; ++i) {
    const int layer = i / (across * deep), cell = i % (across * deep);
    const engine::Vector3 at{(cell % across - (across - 1) * 0.5f) * 0.3f, 0.3f + 0.35f * layer,
                             (cell / across - (deep - 1) * 0.5f) * 0.3f};
    const content::FoodRecord& record = *catalogue.Find(kinds[i % 5]);
    auto* food = engine::Instantiate(content::FoodPrefab(record), at, engine::Quaternion(1, 0, 0, 0))
                     ->GetComponent<game::FoodItem>();
    box->AddItems(food);
    food->ChangeState(game::FoodItemState::Placed, 0.0f);
  }
  world.StepSeconds(6.0);

  engine::InputSimulator input(world);
  const engine::Vector3 over = camera->WorldToScreenPoint({0.3f, 0.0f, 0.2f});
  input.Press({over.x, over.y});
  for (auto _ : state) world.Step();
  input.Release();
  state.counters["foods"] = static_cast<double>(box->FoodItems().size());
}
BENCHMARK(BM_FrameOfAFilledBox)->Arg(0)->Arg(20)->Arg(60)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
