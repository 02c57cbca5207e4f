// What the box-customisation corner adds to each day scene's load: a model of every box type to
// decorate, the shelf's small models, the three stage panels (eleven colour tiles, 34 sticker
// tiles, whose pictures are drawn only when first shown) and the stage bar, built and woken once.
#include "content/customization/CustomizationArea.h"
#include "content/customization/StickerArt.h"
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

namespace {

// What opening the sticker stage costs the first time: every tile's picture is drawn as the
// window first shows it. Each iteration draws all of them afresh on a canvas of the game's size.
void BM_DrawEveryStickerPicture(benchmark::State& state) {
  for (auto _ : state) {
    for (int code = 1; code <= static_cast<int>(game::LBStickerCode::Kitty_1_DR); ++code) {
      engine::Texture picture(content::kStickerArtSize, content::kStickerArtSize);
      content::DrawStickerPicture(static_cast<game::LBStickerCode>(code), picture);
      benchmark::DoNotOptimize(picture.Pixels().data());
    }
  }
}
BENCHMARK(BM_DrawEveryStickerPicture)->Unit(benchmark::kMillisecond);

}  // namespace
