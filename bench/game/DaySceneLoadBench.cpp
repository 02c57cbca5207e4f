// What the player waits through between a finished day and the next one, and before the first
// frame: building a day scene (kitchen, levels, placement rig, customisation corner) in the booted
// game, the way the game loads it.
//
// first_main_ms and first_day_ms are the frames of the process's first boot that load the main
// scene and then the first day scene, so they carry what is made once per run (shared textures,
// meshes and box layouts); they are only that when this is the first benchmark the process runs:
// --benchmark_filter=DaySceneLoad. The timed loop is a repeated load of the same day, the
// box-to-day transition.
#include "content/GameScenes.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_DaySceneLoad(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::PlayerPrefs::Close();
  engine::PlayerPrefs::DeleteAll();
  engine::World world;
  content::BootGame();
  engine::SceneManager& scenes = world.Scenes();
  // The library calls this more than once; only the first boot of the process loads cold.
  static bool cold = true;
  static double firstMain = 0, firstDay = 0;
  for (int frame = 0; frame < 600 && !scenes.GetSceneByName("Day1"); ++frame) {
    const bool hadMain = scenes.GetSceneByName("MainScene_Main") != nullptr;
    const auto start = std::chrono::steady_clock::now();
    world.Step();
    const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (cold && !hadMain && scenes.GetSceneByName("MainScene_Main")) firstMain = took;
    if (cold && scenes.GetSceneByName("Day1")) firstDay = took;
  }
  cold = false;
  if (!scenes.GetSceneByName("Day1")) {
    state.SkipWithError("the first day scene never loaded");
    return;
  }
  const int day = scenes.BuildIndexOf("Day1");
  for (auto _ : state) {
    scenes.LoadScene(day);
    state.PauseTiming();
    world.Step();  // the new scene starts, the old one's objects go
    state.ResumeTiming();
  }
  state.counters["first_main_ms"] = firstMain;
  state.counters["first_day_ms"] = firstDay;
}
BENCHMARK(BM_DaySceneLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
