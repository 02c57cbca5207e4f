/*
 * Draws small scenes through real cameras and checks single pixels, pixel counts and draw
 * statistics against what the scene should show. Most tests project a world point through the
 * camera to find the pixel to read, so a check stays tied to the geometry and not to fixed
 * coordinates. Several take a frame, change one thing and take another, using the first as the
 * baseline. Comparisons leave wide margins or set one pixel against another, since exact shades
 * depend on lighting and smoothing.
 */
#include "tests/engine/backend/RenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace backend_test {
namespace {

// Reads whatever surface is in front at that pixel, so the point must be in view and not covered.
// At does not check bounds.
Pixel ScreenPixel(const FrameImage& image, const Camera& camera, Vector3 world) {
  const Vector3 screen = camera.WorldToScreenPoint(world);
  return At(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
}

class SceneRendering : public RenderTest {};

TEST_F(SceneRendering, LitSceneIsShadedAndTheMainLightCastsASoftShadow) {
  Camera* camera = MakeCamera({0, 4, -6}, {0, 0, 0}, Color::Hex(0xF3E1CF));
  MakeSun({0, -1, 0.001f}, true);
  MakeMesh("Floor", Mesh::Box({8, 0.2f, 8}), Color::Hex(0xFFF1DC), {0, -0.1f, 0});
  MakeMesh("Ball", Mesh::Sphere(0.5f), Color::Hex(0xFF9AA2), {0, 1.2f, 0});
  const FrameImage image = Frame();

  EXPECT_GT(DistinctColours(image), 200) << "shading should vary across the ball and floor";
  // The floor is 0.2 thick and centred at y -0.1, so its top is at y 0. The line from the camera
  // to this point passes about 1.0 from the ball's centre, so the ball of radius 0.5 does not
  // cover it.
  const Pixel shaded = ScreenPixel(image, *camera, {0, 0, 0});
  // The sun shines almost straight down, so the shadow stays close to the ball's own radius and x
  // 1.8 is well outside it.
  const Pixel open = ScreenPixel(image, *camera, {1.8f, 0, 0});
  EXPECT_LT(shaded.Luma() + 25, open.Luma()) << "the floor under the ball should be in its shadow";
  EXPECT_GT(shaded.Luma(), 40) << "shadows stay soft, never black";
  // Just inside the ball's near side, so the pixel falls on the half that faces the camera.
  const Pixel ball = ScreenPixel(image, *camera, {0, 1.2f, -0.45f});
  EXPECT_GT(ball.r, ball.b + 30) << "the ball keeps its pink";
}

TEST_F(SceneRendering, CamerasDrawByDepthIntoTheirViewportsWithTheirMasks) {
  Camera* back = MakeCamera({0, 0, -5}, {0, 0, 0}, Color(1, 0, 0));
  Camera* front = MakeCamera({0, 0, -5}, {0, 0, 0}, Color(0, 0, 1));
  back->SetDepth(0);
  front->SetDepth(1);
  // This camera has the higher depth and draws second, so its blue covers the right half of the
  // red that was drawn over the whole window.
  front->SetRect({0.5f, 0, 0.5f, 1});
  MeshRenderer* hidden = MakeMesh("OnLayer5", Mesh::Box({3, 3, 3}), Color(0, 1, 0), {0, 0, 0});
  hidden->GetGameObject()->SetLayer(5);
  // Both cameras leave out layer 5, so the box at the centre must not show in either half.
  back->SetCullingMask(~(1 << 5));
  front->SetCullingMask(~(1 << 5));

  FrameImage image = Frame();
  EXPECT_GT(At(image, 20, kHeight / 2).r, 200) << "left half: the red camera";
  EXPECT_GT(At(image, kWidth - 20, kHeight / 2).b, 200) << "right half: the blue camera drawn after it";
  EXPECT_LT(At(image, kWidth / 4, kHeight / 2).g, 80) << "layer 5 is masked out";

  back->SetDepth(2);  // now drawn last, over the whole screen
  // Minus one has all bits set, which brings layer 5 back. The other camera still leaves it out,
  // so green at the centre comes from this one.
  back->SetCullingMask(-1);
  image = Frame();
  EXPECT_GT(At(image, kWidth - 20, kHeight - 20).r, 200);
  EXPECT_GT(At(image, kWidth / 2, kHeight / 2).g, 120) << "the box shows once its layer is drawn";
}

TEST_F(SceneRendering, SpotLightsPoolOnTheFloorAmbientLiftsTheShadeAndSpritesShowUnlit) {
  Camera* camera = MakeCamera({0, 6, -0.01f}, {0, 0, 0}, Color::Hex(0x101010));
  MakeMesh("Floor", Mesh::Box({10, 0.2f, 10}), Color(0.8f, 0.8f, 0.8f), {0, -0.1f, 0});
  GameObject* lamp = MakeObject("Lamp");
  // Looking straight down, the direction is parallel to the y axis, so z is passed as up.
  lamp->GetTransform()->SetPositionAndRotation({0, 3, 0}, LookRotation({0, -1, 0}, {0, 0, 1}));
  auto* spot = lamp->AddComponent<Light>();
  spot->SetType(LightType::Spot);
  // From a height of 3, a cone 40 degrees wide reaches 3 x tan 20, about 1.1 on the floor. The
  // dark sample lies about 3.2 from the centre; even 40 degrees to each side would reach only 2.5.
  spot->SetSpotAngle(40);
  spot->SetRange(10);
  spot->SetIntensity(1.5f);
  RenderRegistry::Get().SetAmbientColor(Color(0.05f, 0.05f, 0.05f));

  FrameImage image = Frame();
  const int pool = ScreenPixel(image, *camera, {0, 0, 0}).Luma();
  const int dark = ScreenPixel(image, *camera, {3, 0, 1}).Luma();
  EXPECT_GT(pool, dark + 60) << "the spot lights only its cone";

  // Only the ambient colour changes between the two frames, so a brighter pixel outside the cone
  // is due to it.
  RenderRegistry::Get().SetAmbientColor(Color(0.5f, 0.5f, 0.5f));
  image = Frame();
  EXPECT_GT(ScreenPixel(image, *camera, {3, 0, 1}).Luma(), dark + 40) << "ambient light reaches outside the cone";

  auto picture = std::make_shared<Texture>(4, 4, Color(0, 1, 0));
  picture->Apply();
  GameObject* tag = MakeObject("Tag");
  // Lies flat, 1 above the floor, with its forward axis along the camera's view. It is about 2.1
  // from the lamp's axis and so outside the cone, which means the spot cannot be what makes its
  // green bright.
  tag->GetTransform()->SetPositionAndRotation({-1, 1, 1.8f}, LookRotation({0, -1, 0}, {0, 0, 1}));
  auto* sprite = tag->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::Create(picture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f));  // one unit across
  world().Wake(tag);
  image = Frame();
  const Pixel green = ScreenPixel(image, *camera, {-1, 1, 1.8f});
  EXPECT_GT(green.g, 200);
  EXPECT_LT(green.r, 60);
}

TEST_F(SceneRendering, SlantedEdgesAreSmoothedButFlatAreasAndUiKeepTheirColours) {
  MakeCamera({0, 0, -5}, {0, 0, 0}, Color(0, 0, 1));
  MeshRenderer* box = MakeMesh("Slanted", Mesh::Box({2, 2, 0.1f}), Color(1, 0, 0), {0, 0, 0});
  // The tilt makes the sides cross the pixel columns at an angle; upright sides could fall exactly
  // between pixels and leave nothing to blend.
  box->GetTransform()->SetRotation(Euler(0, 0, 20));
  box->SetCastShadows(false);
  Canvas* canvas = MakeCanvas();
  Place("Label", canvas->GetTransform(), {0, 0, 40, 40})->AddComponent<Image>()->SetColor(Color(0, 1, 0));
  const FrameImage image = Frame();

  // Along rows through the slanted sides, pixels between red and blue show the edge is blended.
  int blended = 0;
  // Eighty rows with two sides each give about 160 blended pixels, twice what the check asks for.
  for (int y = kHeight / 2 - 40; y < kHeight / 2 + 40; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel p = At(image, x, y);
      // Pure red and pure blue each fail one half of this test, so only mixtures of the two count.
      if (p.r > 40 && p.r < 215 && p.b > 40 && p.b < 215) ++blended;
    }
  }
  EXPECT_GT(blended, 80) << "about one blended pixel per row and side";
  const Pixel inside = At(image, kWidth / 2, kHeight / 2);
  EXPECT_GT(inside.r, 200);
  EXPECT_LT(inside.b, 60);
  // The label covers pixels 0 to 39 both ways, so this is its outermost corner, where smoothing
  // would mix in the blue behind it.
  const Pixel corner = At(image, 39, 39);
  EXPECT_GT(corner.g, 240) << "the UI's own edges are not blended with the scene";
  EXPECT_LT(corner.b, 15);
}

TEST_F(SceneRendering, MeshesOutsideTheViewAreNotDrawn) {
  MakeCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x202020));
  MeshRenderer* box = MakeMesh("Box", Mesh::Box({1, 1, 1}), Color::White(), {0, 0, 0});
  // Without shadows, the camera's view alone decides whether the box has to be drawn.
  box->SetCastShadows(false);
  Frame();
  // Serves as the baseline, so the test does not depend on how many other draws a frame counts:
  // leaving out the box must lower it by exactly one.
  const int inView = backend_->LastFrameStats().sceneDrawCalls;
  box->GetTransform()->SetPosition({0, 0, -8});  // behind the camera
  Frame();
  EXPECT_EQ(backend_->LastFrameStats().sceneDrawCalls, inView - 1);
  box->GetTransform()->SetPosition({30, 0, 0});  // far off to the side
  Frame();
  EXPECT_EQ(backend_->LastFrameStats().sceneDrawCalls, inView - 1);
}

TEST_F(SceneRendering, OverridesAndRepaintedTexturesShowOnTheNextFrame) {
  Camera* camera = MakeCamera({0, 0, -4}, {0, 0, 0}, Color::Hex(0x202020));
  MeshRenderer* first = MakeMesh("Left", Mesh::Box({1.5f, 1.5f, 1.5f}), Color::White(), {-1, 0, 0});
  MeshRenderer* second = MakeMesh("Right", Mesh::Box({1.5f, 1.5f, 1.5f}), Color::White(), {1, 0, 0});
  // Both boxes now use one material, so the texture set on it below shows on both.
  second->SetSharedMaterial(first->GetSharedMaterial());
  auto sticker = std::make_shared<Texture>(8, 8, Color(1, 0, 0));
  sticker->Apply();
  first->GetSharedMaterial()->SetMainTexture(sticker);
  // The override belongs to this renderer and not to the shared material, so the left box keeps
  // its white tint.
  second->SetPropertyColor("_Color", Color(0, 1, 0));

  FrameImage image = Frame();
  // The boxes are 1.5 deep, so z -0.75 is the face towards the camera.
  const Pixel left = ScreenPixel(image, *camera, {-1, 0, -0.75f});
  const Pixel right = ScreenPixel(image, *camera, {1, 0, -0.75f});
  EXPECT_GT(left.r, left.g + 60) << "the shared red texture";
  // Tint and texture multiply by channel: (0, 1, 0) x (1, 0, 0) is black.
  EXPECT_LT(right.r, 60) << "green tint x red texture comes out dark: the override applies to one renderer";

  // The same texture object is repainted, so the material needs no new assignment; Apply marks the
  // new pixels for upload.
  sticker->Fill(Color(0, 0, 1));
  sticker->Apply();
  image = Frame();
  const Pixel repainted = ScreenPixel(image, *camera, {-1, 0, -0.75f});
  EXPECT_GT(repainted.b, repainted.r + 60) << "the painted texture is uploaded again";
}

}  // namespace
}  // namespace backend_test
