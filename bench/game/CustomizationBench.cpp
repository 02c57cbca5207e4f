// What the box-customisation corner adds to each day scene's load: a model of every box type to
// decorate, the shelf's small models, the three stage panels (eleven colour tiles, 34 sticker
// tiles with their pictures) and the stage bar, built and woken once.
#include "content/customization/CustomizationArea.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/placement/TagsAndLayers.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildCustomizationArea(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  for (auto _ : state) {
    engine::World world;
    game::TagsAndLayers::Register();
    benchmark::DoNotOptimize(content::BuildCustomizationArea());
    world.WakePending();
  }
}
BENCHMARK(BM_BuildCustomizationArea)->Unit(benchmark::kMillisecond);

}  // namespace
