// Frames of the real game in the window backend at the player's default 540 x 960: the start
// screen of a fresh day 1, and its first box opened with 60 foods inside. Each iteration is one
// frame as the player makes it (step, which renders, then present), timed by hand so that the
// median and the 99th percentile can be reported beside the mean.
#include "content/GameScenes.h"
#include "content/foods/FoodCatalogue.h"
#include "content/foods/FoodPrefabs.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UIClick.h"
#include "game/core/LevelManager.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

game::LunchBox* CurrentBox() {
  auto* manager = FindObjectOfType<game::LevelManager>();
  game::MiniLevel* level = manager ? manager->CurrentMiniLevel() : nullptr;
  return level ? level->LunchBox.Get() : nullptr;
}

bool BoxIs(game::LunchBoxState state) {
  game::LunchBox* box = CurrentBox();
  return box && box->GetGameObject()->ActiveInHierarchy() && box->State() == state;
}

bool PlayButtonShown(World& world) {
  GameObject* button = world.FindGameObject(content::kPlayButtonName);
  return button && button->ActiveInHierarchy();
}

// Two layers of foods from the catalogue in a grid over the box's floor, adopted by the box the
// way the placer hands them over.
void FillBox(World& world, game::LunchBox& box, int count) {
  Bounds bounds;
  bool any = false;
  for (MeshRenderer* renderer : box.GetComponentsInChildren<MeshRenderer>()) {
    const Bounds b = renderer->WorldBounds();
    if (!any) {
      bounds = b;
      any = true;
    } else {
      bounds.Encapsulate(b.min);
      bounds.Encapsulate(b.max);
    }
  }
  const auto& records = content::FoodCatalogue::Default().Records();
  if (records.empty()) return;
  const int columns = 6, rows = (count / 2 + columns - 1) / columns;
  const Vector3 size = bounds.max - bounds.min;
  for (int i = 0; i < count; ++i) {
    const int layer = i % 2, cell = i / 2;
    const Vector3 at(bounds.min.x + size.x * (0.5f + cell % columns) / columns, bounds.min.y + 0.15f + layer * 0.3f,
                     bounds.min.z + size.z * (0.5f + static_cast<float>(cell / columns)) / rows);
    GameObject* food = world.Instantiate(content::FoodPrefab(records[static_cast<size_t>(i) % records.size()]),
                                         InstantiateAt{at, Quaternion(1, 0, 0, 0)});
    if (auto* item = food->GetComponent<game::FoodItem>()) box.AddItems(item);
  }
}

void BM_GameFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const int foods = static_cast<int>(state.range(0));
  BackendSettings settings;
  settings.vsync = false;
  settings.audio = false;
  std::string error;
  auto backend = CreateSdlBackend(settings, error);
  if (!backend) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return;
  }
  const auto save = std::filesystem::temp_directory_path() / ("bento-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(save);
  PlayerPrefs::Open(save);
  std::vector<double> milliseconds;
  {
    World world;
    backend->Attach(world);
    content::BootGame();
    if (!world.StepUntil([&] { return PlayButtonShown(world) && BoxIs(game::LunchBoxState::StartClosed); }, 600)) {
      state.SkipWithError("the start screen of day 1 never showed");
    } else if (foods > 0 && (!UIClick::Tap(content::kPlayButtonName, world) ||
                             !world.StepUntil([] { return BoxIs(game::LunchBoxState::Opened); }, 300))) {
      state.SkipWithError("the first box did not open");
    } else {
      if (foods > 0) {
        FillBox(world, *CurrentBox(), foods);
        // A box that stops listening stays open however the tray runs out, so every measured
        // frame shows the full box.
        CurrentBox()->SetEnabled(false);
      }
      world.StepSeconds(1.0);  // uploads meshes and glyphs, lets the screens settle
      for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        world.Step();
        backend->Present();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(spent.count());
        milliseconds.push_back(spent.count() * 1000.0);
      }
      // BENTO_BENCH_SHOTS=<folder> keeps the last frame, to see what was measured.
      if (const char* folder = std::getenv("BENTO_BENCH_SHOTS")) {
        FrameImage image;
        if (backend->CaptureFrame(image)) {
          WritePng(std::string(folder) + "/game-frame-" + std::to_string(foods) + ".png", image, error);
        }
      }
      const FrameStats stats = backend->LastFrameStats();
      state.counters["draw_calls"] = stats.sceneDrawCalls + stats.uiDrawCalls;
      state.counters["foods_in_box"] = static_cast<double>(CurrentBox() ? CurrentBox()->FoodItems().size() : 0);
    }
    backend->Detach(world);
  }
  PlayerPrefs::Close();
  std::filesystem::remove_all(save);
  if (milliseconds.empty()) return;
  std::sort(milliseconds.begin(), milliseconds.end());
  auto at = [&](double quantile) {
    return milliseconds[std::min(milliseconds.size() - 1, static_cast<size_t>(quantile * milliseconds.size()))];
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
}
BENCHMARK(BM_GameFrame)->Arg(0)->Arg(60)->Iterations(600)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
