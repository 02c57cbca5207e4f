#include "tests/engine/backend/RenderFixture.h"

#include "engine/core/GameObject.h"

using namespace engine;

namespace backend_test {
namespace {

// The window sets up shaders and the font after its first frame is on screen, where a frame
// that needs them first would set them up itself: both ways must draw the same picture, and the
// set-up must leave nothing behind (a bound framebuffer, a program) that changes the next frame.
class FirstFrames : public RenderTest {
 protected:
  // A lit, shadowed, smoothed scene under a canvas with text: everything set up late.
  std::vector<GameObject*> BuildScene() {
    std::vector<GameObject*> roots{
        MakeCamera({0, 4, -6}, {0, 0, 0}, Color::Hex(0xF3E1CF))->GetGameObject(),
        MakeSun({0, -1, 0.001f}, true)->GetGameObject(),
        MakeMesh("Floor", Mesh::Box({8, 0.2f, 8}), Color::Hex(0xFFF1DC), {0, -0.1f, 0})->GetGameObject(),
        MakeMesh("Ball", Mesh::Sphere(0.5f), Color::Hex(0xFF9AA2), {0, 1.2f, 0})->GetGameObject()};
    Canvas* canvas = MakeCanvas();
    roots.push_back(canvas->GetGameObject());
    auto* label = Place("Label", canvas->GetTransform(), {10, 380, 250, 60})->AddComponent<Text>();
    label->SetText("便当 Bento");
    label->SetFontSize(30);
    label->SetColor(Color::Hex(0x5A4038));
    return roots;
  }
  static void SetActive(const std::vector<GameObject*>& roots, bool active) {
    for (GameObject* root : roots) root->SetActive(active);
  }
};

TEST_F(FirstFrames, AStartWithNothingToDrawIsTheEmptyScreenAndTheSetUpAfterItChangesNoLaterFrame) {
  const FrameImage empty = Frame();
  EXPECT_EQ(DistinctColours(empty), 1);
  const Pixel cream = At(empty, kWidth / 2, kHeight / 2);
  EXPECT_EQ(cream.r, 0xF6);
  EXPECT_EQ(cream.g, 0xE7);
  EXPECT_EQ(cream.b, 0xD3);

  // Set up at first use: this window has never presented a frame.
  const std::vector<GameObject*> scene = BuildScene();
  const FrameImage setUpOnUse = Frame();
  ASSERT_GT(DistinctColours(setUpOnUse), 200) << "the scene and its text were drawn";

  // A fresh window that starts the way the game does: a blank first frame shown, then the
  // poll before the second frame sets everything up.
  backend_->Detach(world());
  backend_.reset();
  OpenWindow("");
  ASSERT_TRUE(backend_) << unavailable_;
  backend_->Attach(world());
  SetActive(scene, false);
  EXPECT_EQ(DistinctColours(Frame()), 1);
  backend_->Present();
  EXPECT_TRUE(backend_->PollEvents(world())) << "the set-up worked and the game goes on";
  SetActive(scene, true);
  const FrameImage setUpAhead = Frame();

  EXPECT_EQ(DifferingPixels(setUpOnUse, setUpAhead, {0, 0, kWidth, kHeight}, 0), 0);
}

}  // namespace
}  // namespace backend_test
