// Feedback effects in the window. Confetti: camera-facing squares in their own colours, hidden
// behind nearer surfaces, faded as they age, and drawn only by the cameras that draw their
// thrower's layer. Rising texts: drawn where the camera sees them until their time is up.
#include "engine/facilities/FeedbackEffects.h"
#include "tests/engine/backend/RenderFixture.h"

#include <vector>

using namespace engine;

namespace backend_test {
namespace {

// Adds the square builder and lookup that the tests below share. Each test fills the world's
// effects, takes a frame and judges single pixels or counts of them.
class FeedbackEffectsRendering : public RenderTest {
 protected:
  // A still square `size` across that lives long enough for any test.
  static ConfettiParticle Still(Vector3 position, Color color, float size, int layer = 0) {
    // With no gravity and no drag, the square stays at the position the test samples after Frame
    // has stepped the world.
    ConfettiParticle p;
    p.position = position;
    p.color = color;
    p.size = size;
    p.lifetime = 1000.0f;
    p.gravity = 0.0f;
    p.drag = 0.0f;
    p.layer = layer;
    return p;
  }
  // Both WorldToScreenPoint and At count y from the bottom, so no flip is needed. At does not
  // check bounds, so the point has to lie inside the camera's view.
  Pixel Seen(const FrameImage& image, const Camera& camera, Vector3 world) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return At(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  FeedbackEffects& Effects() { return world().GetSystem<FeedbackEffects>(); }
};

TEST_F(FeedbackEffectsRendering, SquaresShowInTheirColoursAndHideBehindNearerSurfaces) {
  Camera* camera = MakeCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x202020));
  // The wall at z 0 is 0.1 thick and spans x 0.4 to 1.6. Seen from z -5, it lies in front of the
  // green square at z 1, while the red square at x -1 is clear of it.
  const Vector3 open{-1.0f, 0.0f, 0.0f}, behindWall{1.0f, 0.0f, 1.0f};
  Effects().AddBurst({Still(open, Color(1, 0, 0), 0.6f), Still(behindWall, Color(0, 1, 0), 0.6f)});
  MakeMesh("Wall", Mesh::Box({1.2f, 1.2f, 0.1f}), Color(0, 0, 1), {1.0f, 0.0f, 0.0f});

  const FrameImage image = Frame();
  const Pixel red = Seen(image, *camera, open);
  EXPECT_GT(red.r, 150);
  EXPECT_LT(red.g + red.b, 80) << "a square shows in its own colour";
  const Pixel wall = Seen(image, *camera, behindWall);
  EXPECT_LT(wall.g, 60) << "the wall in front hides the square behind it";
  EXPECT_GT(wall.b, wall.g + 60);
}

TEST_F(FeedbackEffectsRendering, AnAgeingSquareFadesIntoWhatIsBehindIt) {
  Camera* camera = MakeCamera({0, 0, -5}, {0, 0, 0}, Color(0, 0, 0));
  ConfettiParticle fading = Still({0, 0, 0}, Color(1, 1, 1), 0.8f);
  fading.lifetime = 3.0f;
  // The fade starts at age 2 and ends at 3, so 2.5 leaves about half the alpha and white over
  // black comes out a middle grey. The wide bounds below leave room for further ageing when Frame
  // steps the world.
  fading.age = 2.5f;  // half way through the fade of its last third
  Effects().AddBurst({fading});

  const int seen = Seen(Frame(), *camera, {0, 0, 0}).Luma();
  EXPECT_GT(seen, 40) << "still there";
  EXPECT_LT(seen, 215) << "but blended with the black behind it";
}

TEST_F(FeedbackEffectsRendering, OnlyCamerasThatDrawTheThrowersLayerShowTheBurst) {
  constexpr int kTrayLayer = 5;
  Camera* left = MakeCamera({0, 0, -5}, {0, 0, 0}, Color(0, 0, 0));
  // Both cameras share a pose and differ in their half of the window, so the world origin lands in
  // the middle of each half, near x 67 and x 202 of 270.
  left->SetRect({0, 0, 0.5f, 1});
  Camera* right = MakeCamera({0, 0, -5}, {0, 0, 0}, Color(0, 0, 0));
  right->SetRect({0.5f, 0, 0.5f, 1});
  // Clears bit 5 and leaves the other bits set, so this camera draws every layer except the
  // thrower's.
  right->SetCullingMask(~(1 << kTrayLayer));
  Effects().AddBurst({Still({0, 0, 0}, Color(1, 1, 0), 1.0f, kTrayLayer)});

  const FrameImage image = Frame();
  EXPECT_GT(Seen(image, *left, {0, 0, 0}).r, 150) << "the camera drawing the layer shows it";
  EXPECT_LT(Seen(image, *right, {0, 0, 0}).r, 40) << "the camera leaving the layer out does not";
}

TEST_F(FeedbackEffectsRendering, ARisingTextShowsWhereTheCameraSeesItUntilItsTimeIsUp) {
  Camera* camera = MakeCamera({0, 0, -5}, {0, 0, 0}, Color(0, 0, 0));
  FloatText praise;
  praise.text = "完美";
  praise.color = Color::White();
  praise.size = 0.6f;
  // Without rise the text stays at its origin, so one fixed rectangle can be searched both before
  // and after its time is up.
  praise.rise = 0.0f;
  praise.duration = 10.0f;
  Effects().AddFloatText(praise);
  FloatText behind = praise;
  behind.origin = {0, 0, -8};  // behind the camera: nothing to draw
  Effects().AddFloatText(behind);

  const Vector3 at = camera->WorldToScreenPoint({0, 0, 0});
  // Centred on the text: with the origin at about (135, 240) in the window, this covers x 65 to
  // 205 and y 200 to 280.
  const Rect around{at.x - 70, at.y - 40, 140, 80};
  // Counts the pixels brighter than 150 in a rectangle measured from the bottom-left. The
  // background is black, so white strokes are what it finds.
  auto bright = [&](const FrameImage& image, const Rect& rect) {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) count += At(image, x, y).Luma() > 150;
    return count;
  };
  const FrameImage image = Frame();
  EXPECT_GT(bright(image, around), 100) << "the strokes of the text";
  // The bottom 60 rows across the full width, well below the rectangle around the text.
  EXPECT_EQ(bright(image, {0, 0, static_cast<float>(kWidth), 60}), 0) << "and nothing elsewhere";

  // Stepping the effects directly by 11 seconds passes the 10 second duration at once, without
  // running that many frames.
  Effects().Step(11.0f);
  EXPECT_EQ(bright(Frame(), around), 0) << "gone once its time is up";
}

}  // namespace
}  // namespace backend_test
