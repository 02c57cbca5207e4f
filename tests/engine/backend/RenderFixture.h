#pragma once
// A real OpenGL window backend for rendering tests: offscreen through Mesa when there is no
// display. Every test skips when no GL context can be had, so machines without one pass.
#include "engine/backend/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/WorldTest.h"

#include <memory>
#include <string>

namespace backend_test {

struct Pixel {
  int r, g, b, a;
  int Luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};

Pixel At(const engine::FrameImage& image, int x, int yFromBottom);
// Distinct colours in the image, counted up to `limit`.
int DistinctColours(const engine::FrameImage& image, int limit = 100000);
// Pixels in the rect (screen pixels, y up) whose colour differs by more than `threshold`.
int DifferingPixels(const engine::FrameImage& a, const engine::FrameImage& b, const engine::Rect& rect,
                    int threshold = 24);

// A left-button press or release, or a key going down or up, in SDL's queue for the next poll;
// the click at window pixel x, y (origin top-left).
void PushClick(int x, int y, bool down);
void PushKey(int sdlKey, bool down);

class RenderTest : public testing_support::WorldTest {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;

  static void SetUpTestSuite() { OpenWindow(""); }
  static void TearDownTestSuite();
  // A kWidth x kHeight window; `device` forces a screen shape as --device does.
  static void OpenWindow(const std::string& device);
  void SetUp() override;
  void TearDown() override;

  // Steps one frame (which renders) and reads it back.
  engine::FrameImage Frame();

  engine::Camera* MakeCamera(engine::Vector3 position, engine::Vector3 target, engine::Color background);
  engine::Light* MakeSun(engine::Vector3 direction, bool shadows);
  engine::MeshRenderer* MakeMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                                 engine::Vector3 position);
  engine::Canvas* MakeCanvas(int sortingOrder = 0);
  // Anchored at the canvas's bottom-left; rect in screen pixels.
  engine::GameObject* Place(const std::string& name, engine::Transform* parent, engine::Rect rect);

  int shots_ = 0;
  static inline std::unique_ptr<engine::Backend> backend_;
  static inline std::string unavailable_;
};

}  // namespace backend_test
