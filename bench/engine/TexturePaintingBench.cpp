// Texture painting: one sticker stamped onto an unwrapped box lid (a 512² texture, as the boxes
// use), the undo state stored before each stamp, and saving and loading a painted 512² texture
// through the preference store (PNG, Base64).
#include "engine/core/Engine.h"
#include "engine/facilities/paint/DecalStamp.h"
#include "engine/facilities/paint/PaintAtlas.h"
#include "engine/facilities/paint/PaintableTexture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Mesh.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTexels = 512;

// A round, two-coloured sticker of 128², like the generated art.
std::shared_ptr<engine::Texture> Picture() {
  auto picture = std::make_shared<engine::Texture>(128, 128, engine::Color::Clear());
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      const float dx = x - 63.5f, dy = y - 63.5f;
      if (dx * dx + dy * dy < 60 * 60) picture->SetPixel(x, y, y > 64 ? engine::Color(1, 0.3f, 0.4f) : engine::Color(1, 1, 1));
    }
  }
  return picture;
}

// A box like a lunch box's: lid and four walls, laid out on one texture.
std::vector<std::shared_ptr<engine::Mesh>> BoxParts() {
  const auto lid = engine::Mesh::RoundedBox({1.8f, 0.08f, 1.4f}, 0.036f, 3);
  const auto front = engine::Mesh::RoundedBox({1.8f, 0.5f, 0.08f}, 0.036f, 3);
  const auto side = engine::Mesh::RoundedBox({0.08f, 0.5f, 1.2f}, 0.036f, 3);
  return engine::UnwrapForPainting({lid.get(), front.get(), front.get(), side.get(), side.get()}, kTexels);
}

// range(0): the sticker's radius in hundredths (45 the default, 150 the largest).
void BM_StampSticker(benchmark::State& state) {
  const auto parts = BoxParts();
  std::vector<engine::PaintSurface> surfaces;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The lid on top, the walls below it.
    engine::Matrix4 at = glm::translate(engine::Matrix4(1.0f), engine::Vector3(0, i == 0 ? 0.55f : 0.25f, 0));
    surfaces.push_back({parts[i].get(), at});
  }
  const auto picture = Picture();
  engine::Texture target(kTexels, kTexels, engine::Color::Clear());
  const engine::Decal decal{picture.get(), 1.0f, state.range(0) / 100.0f, 30.0f, {0.2f, 2.0f, 0.1f}};
  for (auto _ : state) {
    const auto below = engine::SurfacePointBelow(surfaces, decal.position);
    benchmark::DoNotOptimize(engine::StampDecal(target, surfaces, decal, *below, 0.15f));
  }
}
BENCHMARK(BM_StampSticker)->Arg(45)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_StoreUndoState(benchmark::State& state) {
  engine::World world;
  engine::PaintableTexture* paint = world.CreateGameObject("box")->AddComponent<engine::PaintableTexture>();
  paint->size = kTexels;
  for (auto _ : state) paint->StoreState();
}
BENCHMARK(BM_StoreUndoState)->Unit(benchmark::kMicrosecond);

// A texture with a dozen stickers on it, as a decorated box has.
engine::PaintableTexture* PaintedBox(engine::World& world) {
  auto* paint = world.CreateGameObject("box")->AddComponent<engine::PaintableTexture>();
  paint->size = kTexels;
  paint->saveName = "LBPaint_bench";
  const auto parts = BoxParts();
  const std::vector<engine::PaintSurface> lid{{parts[0].get()}};
  const auto picture = Picture();
  for (int i = 0; i < 12; ++i) {
    const engine::Decal decal{picture.get(), 1.0f, 0.25f, i * 30.0f, {-0.7f + (i % 4) * 0.45f, 1.0f, -0.45f + (i / 4) * 0.45f}};
    if (const auto below = engine::SurfacePointBelow(lid, decal.position)) engine::StampDecal(paint->GetTexture(), lid, decal, *below, 0.15f);
  }
  return paint;
}

void BM_SavePainting(benchmark::State& state) {
  engine::PlayerPrefs::Close();
  engine::World world;
  engine::PaintableTexture* paint = PaintedBox(world);
  for (auto _ : state) paint->Save();
  state.counters["stored_bytes"] = static_cast<double>(engine::PlayerPrefs::GetString("LBPaint_bench").size());
}
BENCHMARK(BM_SavePainting)->Unit(benchmark::kMillisecond);

void BM_LoadPainting(benchmark::State& state) {
  engine::PlayerPrefs::Close();
  engine::World world;
  PaintedBox(world)->Save();
  auto* paint = world.CreateGameObject("other box")->AddComponent<engine::PaintableTexture>();
  paint->size = kTexels;
  paint->saveName = "LBPaint_bench";
  for (auto _ : state) paint->Load();
}
BENCHMARK(BM_LoadPainting)->Unit(benchmark::kMillisecond);

}  // namespace
