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
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/placement/FoodItem.h"
#include "game/placement/TagsAndLayers.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using game::FoodItemType;

// The box with `count` foods at rest in it, and a finger held over it.
class FilledBox {
 public:
  FilledBox(int count, engine::WorldConfig config) : world_(config) {
    engine::Log::SetPrinting(false);
    game::TagsAndLayers::Register();
    game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
    engine::GameObject* eye = world_.CreateGameObject("MainCamera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->GetTransform()->SetPosition({0.0f, 6.5f, -2.6f});
    eye->GetTransform()->LookAt({0.0f, 0.0f, 0.0f});

    const content::BoxModel& model = *content::BoxModels::Default().Find(game::LunchBoxType::LunchBox7);
    content::LunchBoxOptions options;
    options.jumpToOpen = true;
    box_ = content::LunchBoxModelPrefab(model, options).Build()->GetComponent<game::LunchBox>();
    const content::FoodCatalogue& catalogue = content::FoodCatalogue::Default();
    content::BuildPlacementRig(nullptr, catalogue);
    content::BuildFoodTray(nullptr, {{FoodItemType::Apple, 5}, {FoodItemType::Cherry, 8}}, catalogue);
    world_.WakePending();
    world_.StepUntil([this] { return box_->State() == game::LunchBoxState::Opened; }, 300);

    // Small foods dropped in layers over the floor, handed to physics and left to settle.
    const FoodItemType kinds[] = {FoodItemType::Cherry, FoodItemType::Blueberry, FoodItemType::Strawberry,
                                  FoodItemType::Almonds, FoodItemType::Candies};
    const int across = 9, deep = 6;
    for (int i = 0; i < count; ++i) {
      const int layer = i / (across * deep), cell = i % (across * deep);
      const engine::Vector3 at{(cell % across - (across - 1) * 0.5f) * 0.3f, 0.3f + 0.35f * layer,
                               (cell / across - (deep - 1) * 0.5f) * 0.3f};
      const content::FoodRecord& record = *catalogue.Find(kinds[i % 5]);
      auto* food = engine::Instantiate(content::FoodPrefab(record), at, engine::Quaternion(1, 0, 0, 0))
                       ->GetComponent<game::FoodItem>();
      box_->AddItems(food);
      food->ChangeState(game::FoodItemState::Placed, 0.0f);
    }
    world_.StepSeconds(6.0);

    input_ = std::make_unique<engine::InputSimulator>(world_);
    const engine::Vector3 over = camera->WorldToScreenPoint({0.3f, 0.0f, 0.2f});
    input_->Press({over.x, over.y});
  }
  ~FilledBox() { input_->Release(); }

  engine::World& world() { return world_; }
  int Foods() const { return static_cast<int>(box_->FoodItems().size()); }

 private:
  engine::World world_;
  game::LunchBox* box_ = nullptr;
  std::unique_ptr<engine::InputSimulator> input_;
};

void BM_FrameOfAFilledBox(benchmark::State& state) {
  FilledBox box(static_cast<int>(state.range(0)), engine::WorldConfig{});
  for (auto _ : state) box.world().Step();
  state.counters["foods"] = box.Foods();
}
BENCHMARK(BM_FrameOfAFilledBox)->Arg(0)->Arg(20)->Arg(60)->Arg(150)->Unit(benchmark::kMicrosecond);

// The same box, one physics step per frame, beside Bullet stepping that very world on its own
// (no syncing, write-back, triggers or game code): frames and bare steps alternate in one run, so
// the ratio is what the engine and the game add, with the machine's load the same on both sides.
void BM_FilledBoxFrameBesideBullet(benchmark::State& state) {
  engine::WorldConfig config;
  config.frameTime = config.fixedDeltaTime;
  FilledBox box(static_cast<int>(state.range(0)), config);
  engine::World& world = box.world();
  engine::PhysicsWorld& physics = world.GetSystem<engine::PhysicsWorld>();
  using Clock = std::chrono::steady_clock;
  double frames = 0, steps = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    world.Step();
    const auto between = Clock::now();
    physics.StepSimulationOnly(world.FixedDeltaTime());
    const auto end = Clock::now();
    frames += std::chrono::duration<double, std::micro>(between - begin).count();
    steps += std::chrono::duration<double, std::micro>(end - between).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = frames / n;
  state.counters["bullet_us"] = steps / n;
  state.counters["ratio"] = steps > 0 ? frames / steps : 0.0;
  state.counters["foods"] = box.Foods();
}
BENCHMARK(BM_FilledBoxFrameBesideBullet)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
