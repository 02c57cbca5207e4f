// Pictures of the scene for the UI: what the renderer copies into a requested snapshot, and
// which requests it fills.
#include "engine/render/SceneSnapshot.h"
#include "tests/engine/backend/RenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace backend_test {
namespace {

class SceneSnapshotRendering : public RenderTest {};

TEST_F(SceneSnapshotRendering, TheRequestedRectOfTheSceneIsCopiedWithoutTheCanvasesOverIt) {
  // The scene is the camera's red background; a blue panel covers the upper left quarter, but
  // a snapshot is of the scene alone.
  MakeCamera({0, 10, -0.01f}, {0, 0, 0}, Color(1, 0, 0))->SetClearFlags(CameraClearFlags::SolidColor);
  Canvas* canvas = MakeCanvas();
  Place("Cover", canvas->GetTransform(), {0, kHeight / 2.0f, kWidth / 2.0f, kHeight / 2.0f})
      ->AddComponent<Image>()
      ->SetColor(Color(0, 0, 1));

  // The left column, 40 pixels wide, from the bottom to the top; and one half off the screen.
  std::shared_ptr<SceneSnapshot> column = SceneSnapshot::Request({10, 0, 40, static_cast<float>(kHeight)});
  std::shared_ptr<SceneSnapshot> clipped = SceneSnapshot::Request({kWidth - 20.0f, 10, 40, 20});
  std::shared_ptr<SceneSnapshot> offScreen = SceneSnapshot::Request({-100, -100, 50, 50});
  const FrameImage frame = Frame();

  EXPECT_GT(At(frame, 20, kHeight - 20).b, 200) << "the frame itself shows the cover";
  ASSERT_TRUE(column->IsReady());
  const Texture& picture = *column->GetTexture();
  EXPECT_EQ(picture.GetWidth(), 40);
  EXPECT_EQ(picture.GetHeight(), kHeight);
  for (int y : {10, kHeight / 2 + 10, kHeight - 10}) {
    const Color pixel = picture.GetPixel(20, y);
    EXPECT_GT(pixel.r, pixel.b + 0.3f) << "row " << y << ": the scene's floor, not the cover";
    EXPECT_FLOAT_EQ(pixel.a, 1.0f);
  }
  ASSERT_TRUE(clipped->IsReady());
  EXPECT_EQ(clipped->GetTexture()->GetWidth(), 20) << "clipped to the screen's edge";
  EXPECT_GT(clipped->GetTexture()->GetPixel(10, 10).r, 0.9f);
  EXPECT_FALSE(offScreen->IsReady()) << "nothing of it is on the screen";

  // Filled once: the next frame copies nothing more.
  const std::shared_ptr<Texture> first = column->GetTexture();
  Frame();
  EXPECT_EQ(column->GetTexture(), first);
}

}  // namespace
}  // namespace backend_test
