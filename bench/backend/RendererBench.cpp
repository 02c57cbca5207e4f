// One frame of the window renderer on this machine's OpenGL (Mesa llvmpipe when there is no
// GPU): a table, a lunch box and N rounded foods under a shadow-casting light, with a UI of
// panels and Chinese labels on top, at the player's default 540 x 960. Each iteration steps the
// World (which renders) and reads the frame back, so the GPU work is finished inside the timing.
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace engine;

namespace {

// Wakes the object in the current World and hands back the same pointer, so creating and waking
// fit in one expression. A World must be current first. Components added afterwards join an object
// that is already awake.
GameObject* Awake(GameObject* object) {
  World::Current().Wake(object);
  return object;
}

// The mesh may be shared between calls, but a new material is made per call. All foods therefore
// use one mesh while each has its own material object, even where the colours are equal.
MeshRenderer* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Color color, Vector3 position) {
  GameObject* object = Awake(World::Current().CreateGameObject(name));
  object->GetTransform()->SetPosition(position);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::make_shared<Material>(name, color));
  return renderer;
}

void BuildScene(int foods) {
  GameObject* cameraObject = Awake(World::Current().CreateGameObject("Main Camera"));
  cameraObject->SetTag(Camera::kMainCameraTag);
  // The view direction is the negated position, so the camera looks straight at the origin, where
  // the table and box stand.
  cameraObject->GetTransform()->SetPositionAndRotation({0, 6, -5}, LookRotation(Vector3(0, -6, 5)));
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::Hex(0xF6E3CF));
  GameObject* sun = Awake(World::Current().CreateGameObject("Sun"));
  sun->GetTransform()->SetRotation(Euler(60, 30, 0));
  auto* light = sun->AddComponent<Light>();
  light->SetCastShadows(true);

  AddMesh("Table", Mesh::RoundedBox({9, 0.4f, 9}, 0.15f), Color::Hex(0xE8C9A0), {0, -0.2f, 0});
  AddMesh("Box", Mesh::RoundedBox({4, 0.3f, 3}, 0.12f), Color::Hex(0x8FC1E3), {0, 0.15f, 0});
  const Color palette[] = {Color::Hex(0xFF9AA2), Color::Hex(0xFFDAC1), Color::Hex(0xB5EAD7), Color::Hex(0xFFF1A8)};
  const auto food = Mesh::RoundedBox({0.4f, 0.3f, 0.4f}, 0.1f);
  for (int i = 0; i < foods; ++i) {
    // Ten columns, four rows, then a new layer every 40 foods. Food 57 has column 7, row 1 and
    // layer 1, which puts it at (0.98, 0.75, -0.5) with colour 1. The layer step of 0.3 equals the
    // food's height, so layers stack without a gap.
    AddMesh("Food", food, palette[i % 4], {-1.75f + (i % 10) * 0.39f, 0.45f + (i / 40) * 0.3f, -1.2f + ((i / 10) % 4) * 0.7f});
  }

  GameObject* canvasObject = Awake(CreateUiObject("Canvas"));
  canvasObject->AddComponent<Canvas>();
  for (int i = 0; i < 6; ++i) {
    GameObject* panel = Awake(CreateUiObject("Panel", canvasObject->GetTransform()));
    auto* layout = panel->GetComponent<RectTransform>();
    layout->SetAnchors({0, 0}, {0, 0});
    layout->SetPivot({0, 0});
    // Three panels to a row, the second row 90 lower: panel 4 sits at (190, 730). The last column
    // ends at 20 + 340 + 160 = 520, inside the 540 width.
    layout->SetAnchoredPosition({20.0f + (i % 3) * 170.0f, 820.0f - (i / 3) * 90.0f});
    layout->SetSizeDelta({160, 70});
    auto* image = panel->AddComponent<Image>();
    image->SetColor(Color::Hex(0xFFF6EA));
    image->SetCornerRadius(20);
    GameObject* label = Awake(CreateUiObject("Label", panel->GetTransform()));
    label->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto* text = label->AddComponent<Text>();
    text->SetText("第" + std::to_string(i + 1) + "天 便当");
    text->SetFontSize(28);
    text->SetColor(Color::Hex(0x5A4038));
  }
}

void BM_RenderFrame(benchmark::State& state) {
  // Without a display or a chosen driver, SDL is told to draw offscreen. This has to precede
  // CreateSdlBackend, which needs the driver to get its context.
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  BackendSettings settings;
  settings.vsync = false;
  settings.audio = false;
  std::string error;
  auto backend = CreateSdlBackend(settings, error);
  if (!backend) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return;
  }
  {
    // The inner scope ends the World while the backend still exists, after Detach has parted them.
    World world;
    backend->Attach(world);
    BuildScene(static_cast<int>(state.range(0)));
    FrameImage image;
    world.Step();  // uploads meshes and glyphs once
    for (auto _ : state) {
      world.Step();
      backend->CaptureFrame(image);
    }
    const FrameStats stats = backend->LastFrameStats();
    state.counters["draw_calls"] = stats.sceneDrawCalls + stats.uiDrawCalls;
    state.counters["glyphs"] = stats.glyphs;
    backend->Detach(world);
  }
}
// Wall-clock time is used because CPU time of the calling thread would miss work done by the GPU
// or by other rendering threads.
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
