// What the UI costs per frame: laying out and listing a screen's worth of widgets for drawing,
// and the under-pointer query the player input runs every physics step while a finger is down.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Panels of buttons, each with a background, an icon and a label: `widgets` buttons in all.
void BuildScreen(int widgets) {
  engine::GameObject* root = engine::CreateUiObject("Canvas");
  root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
  engine::GameObject* panel = nullptr;
  for (int i = 0; i < widgets; ++i) {
    if (i % 10 == 0) {
      panel = engine::CreateUiObject("Panel " + std::to_string(i / 10), root->GetTransform());
      panel->GetComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
      panel->AddComponent<engine::Image>()->SetCornerRadius(24);
    }
    engine::GameObject* button = engine::CreateUiObject("Button " + std::to_string(i), panel->GetTransform());
    auto* layout = button->GetComponent<engine::RectTransform>();
    layout->SetAnchors({0, 0}, {0, 0});
    layout->SetAnchoredPosition({100.0f + (i % 5) * 180.0f, 100.0f + (i / 5 % 10) * 160.0f});
    layout->SetSizeDelta({160, 120});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    engine::CreateUiObject("Icon", button->GetTransform())->AddComponent<engine::Image>();
    engine::CreateUiObject("Label", button->GetTransform())->AddComponent<engine::Text>()->SetText("按钮");
  }
  engine::World::Current().WakePending();
}

void BM_UiCollectDrawList(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  BuildScreen(static_cast<int>(state.range(0)));
  std::vector<engine::UiDrawItem> items;
  for (auto _ : state) {
    engine::UiRenderer::Collect(items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UiCollectDrawList)->Arg(20)->Arg(100);

void BM_UiRaycastAll(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  BuildScreen(static_cast<int>(state.range(0)));
  engine::EventSystem& events = engine::EventSystem::Current();
  for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({200, 200}));
}
BENCHMARK(BM_UiRaycastAll)->Arg(20)->Arg(100);

}  // namespace
