// What the kitchen adds to a day scene's load: its ten rooms and tables and the props, built and
// woken the way the day scene does it (their surface patterns are shared by every load and
// painted only when first drawn, which BM_PaintPattern measures).
#include "content/kitchen/KitchenPatterns.h"
#include "content/kitchen/KitchenScenery.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildKitchenScenery(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  for (auto _ : state) {
    content::KitchenScenery kitchen = content::BuildKitchenScenery();
    world.Wake(kitchen.root);
    state.PauseTiming();
    engine::Destroy(kitchen.root);
    world.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildKitchenScenery)->Unit(benchmark::kMillisecond);

// What a pattern costs the first time the window draws it (loads share it, headless never paints it).
void BM_PaintPattern(benchmark::State& state) {
  const content::kitchen::Surface marble{content::kitchen::Pattern::Marble, engine::Color::White(),
                                         engine::Color::Hex(0xCBCED3), 4, 1.0f};
  const content::kitchen::PatternSize size = content::kitchen::PatternTextureSize(marble);
  engine::Texture texture(size.width, size.height);
  for (auto _ : state) {
    content::kitchen::PaintPattern(marble, texture);
    benchmark::DoNotOptimize(texture.Pixels().data());
  }
}
BENCHMARK(BM_PaintPattern)->Unit(benchmark::kMillisecond);

}  // namespace
