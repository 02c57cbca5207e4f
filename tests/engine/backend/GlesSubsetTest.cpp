// The renderer on an OpenGL ES 3.0 context: every shader compiles as GLSL ES and a lit, shadowed
// scene with UI text draws without a GL error, so a phone build stays a port.
#include "tests/engine/backend/RenderFixture.h"

#include "engine/backend/sdl/Gl.h"
#include "engine/core/GameObject.h"

#include <cstdlib>

using namespace engine;

namespace backend_test {
namespace {

class GlesSubset : public RenderTest {
 protected:
  // Hides RenderTest's: this suite opens its own window with an ES context.
  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    BackendSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    settings.audio = false;
    settings.openGlEs = true;
    backend_ = CreateSdlBackend(settings, unavailable_);
  }
};

TEST_F(GlesSubset, ALitShadowedSceneWithTextDrawsWithoutErrors) {
  MakeCamera({0, 4, -6}, {0, 0, 0}, Color::Hex(0xF3E1CF));
  MakeSun({0, -1, 0.001f}, true);
  MakeMesh("Floor", Mesh::Box({8, 0.2f, 8}), Color::Hex(0xFFF1DC), {0, -0.1f, 0});
  MakeMesh("Ball", Mesh::Sphere(0.5f), Color::Hex(0xFF9AA2), {0, 1.2f, 0});
  Canvas* canvas = MakeCanvas();
  auto* panel = Place("Panel", canvas->GetTransform(), {10, 10, 250, 60})->AddComponent<Image>();
  panel->SetCornerRadius(20);
  auto* label = Place("Label", canvas->GetTransform(), {10, 10, 250, 60})->AddComponent<Text>();
  label->SetText("便当 Bento");
  label->SetFontSize(30);
  label->SetColor(Color::Hex(0x5A4038));

  const FrameImage image = Frame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_GT(DistinctColours(image), 200);
  EXPECT_GT(backend_->LastFrameStats().glyphs, 0);
}

}  // namespace
}  // namespace backend_test
