/*
 * Keeps one window for a whole test suite and lends it to the world of each test in turn. The
 * suite opens the window, each set-up attaches it, a test builds its scene with the helpers here,
 * and taking a frame steps the world and reads the picture back. When no context can be had the
 * window pointer stays null and the tests skip with the stored reason. Pixel lookups count y from
 * the bottom, as the cameras do, although images store their top row first.
 */
#include "tests/engine/backend/RenderFixture.h"

#include "engine/backend/sdl/PngFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <SDL.h>

#include <cstdlib>
#include <unordered_set>

using namespace engine;

namespace backend_test {

// Here y counts down from the top, unlike in At. The event waits in SDL's queue until the backend
// next polls.
void PushClick(int x, int y, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

// Sets only the key symbol; the scancode and modifiers stay zero.
void PushKey(int sdlKey, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = sdlKey;
  SDL_PushEvent(&event);
}

// Flips y to a stored row: in a 480 high image, y 0 is row 479. Nothing checks the range, so x and
// y must lie inside the image.
Pixel At(const FrameImage& image, int x, int yFromBottom) {
  const int row = image.height - 1 - yFromBottom;
  const std::uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Stops as soon as the limit is reached, so a result equal to the limit means at least that many.
// Alpha is ignored.
int DistinctColours(const FrameImage& image, int limit) {
  std::unordered_set<std::uint32_t> seen;
  for (size_t i = 0; i + 3 < image.rgba.size() && static_cast<int>(seen.size()) < limit; i += 4) {
    seen.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
  }
  return static_cast<int>(seen.size());
}

// Adds up the differences of the three colour channels and counts a pixel only above the
// threshold: 10 + 10 + 4 = 24 does not count at 24. Both images must contain the rectangle.
int DifferingPixels(const FrameImage& a, const FrameImage& b, const Rect& rect, int threshold) {
  int count = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
      const Pixel p = At(a, x, y), q = At(b, x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > threshold) ++count;
    }
  }
  return count;
}

void RenderTest::OpenWindow(const std::string& device) {
  // SDL reads this variable when its video starts, so it has to be set before the backend is
  // created.
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  BackendSettings settings;
  settings.width = kWidth;
  settings.height = kHeight;
  settings.device = device;
  settings.vsync = false;
  settings.audio = false;
  // The new window is made before the assignment releases an old one, so reset backend_ first when
  // replacing a window.
  backend_ = CreateSdlBackend(settings, unavailable_);
}

void RenderTest::TearDownTestSuite() { backend_.reset(); }

void RenderTest::SetUp() {
  WorldTest::SetUp();
  // The skip returns from here without attaching, yet TearDown still runs, which is why it checks
  // the pointer too.
  if (!backend_) GTEST_SKIP() << "no OpenGL context here: " << unavailable_;
  backend_->Attach(world());
}

void RenderTest::TearDown() {
  // The window outlives this world, so it must let go before the world is torn down.
  if (backend_) backend_->Detach(world());
  WorldTest::TearDown();
}

FrameImage RenderTest::Frame() {
  world().Step();
  FrameImage image;
  EXPECT_TRUE(backend_->CaptureFrame(image));
  // BENTO_TEST_SHOTS=<folder> keeps every frame a test looked at, to look at them too.
  if (const char* folder = std::getenv("BENTO_TEST_SHOTS")) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string file = std::string(folder) + "/" + test->test_suite_name() + "." + test->name() + "-" +
                             std::to_string(++shots_) + ".png";
    std::string error;
    if (!WritePng(file, image, error)) ADD_FAILURE() << error;
  }
  return image;
}

Camera* RenderTest::MakeCamera(Vector3 position, Vector3 target, Color background) {
  GameObject* object = MakeObject("Camera");
  object->GetTransform()->SetPositionAndRotation(position, LookRotation(target - position));
  auto* camera = object->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(background);
  return camera;
}

Light* RenderTest::MakeSun(Vector3 direction, bool shadows) {
  GameObject* object = MakeObject("Sun");
  // A nearly vertical direction is almost parallel to the y axis, so z serves as up instead. The
  // direction is tested as given, not normalised: (0.2, -1, 0.3) also takes z.
  const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  object->GetTransform()->SetRotation(LookRotation(direction, up));
  auto* light = object->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetCastShadows(shadows);
  light->SetShadowStrength(0.8f);
  return light;
}

MeshRenderer* RenderTest::MakeMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Color color, Vector3 position) {
  GameObject* object = MakeObject(name);
  object->GetTransform()->SetPosition(position);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  // Each mesh gets a material of its own, so changing one does not recolour the others unless a
  // test shares it on purpose.
  renderer->SetSharedMaterial(std::make_shared<Material>(name, color));
  return renderer;
}

Canvas* RenderTest::MakeCanvas(int sortingOrder) {
  GameObject* object = CreateUiObject("Canvas");
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  world().Wake(object);
  return canvas;
}

GameObject* RenderTest::Place(const std::string& name, Transform* parent, Rect rect) {
  GameObject* object = CreateUiObject(name, parent);
  auto* layout = object->GetComponent<RectTransform>();
  // With anchors and pivot at the bottom-left, the position is the corner's offset and the size
  // delta is the size itself: {10, 380, 250, 60} covers x 10 to 260 and y 380 to 440.
  layout->SetAnchors({0, 0}, {0, 0});
  layout->SetPivot({0, 0});
  layout->SetAnchoredPosition({rect.x, rect.y});
  layout->SetSizeDelta({rect.width, rect.height});
  world().Wake(object);
  return object;
}

}  // namespace backend_test
