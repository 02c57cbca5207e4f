// A painted surface as the window draws it: the painting lies over the surface's own colour by
// its alpha, and where nothing was painted the colour shows untouched.
#include "engine/facilities/paint/DecalStamp.h"
#include "engine/facilities/paint/PaintAtlas.h"
#include "tests/engine/backend/RenderFixture.h"

using namespace engine;

namespace backend_test {
namespace {

class PaintedSurfaceRendering : public RenderTest {};

TEST_F(PaintedSurfaceRendering, ThePaintingShowsOverTheColourOnlyWhereItWasPainted) {
  // The small z offset keeps the view from being exactly vertical, where the direction would be
  // parallel to a y-up vector and leave the rotation undefined.
  Camera* camera = MakeCamera({0, 4, -0.01f}, {0, 0, 0}, Color::Hex(0x202020));
  MakeSun({0.2f, -1, 0.3f}, false);
  const auto lid = Mesh::RoundedBox({2.4f, 0.2f, 2.4f}, 0.05f, 3);
  // The unwrapped mesh is both drawn and stamped, so the painter and the renderer use the same
  // texture coordinates. The size matches the 256 pixel painting below.
  const auto unwrapped = UnwrapForPainting({lid.get()}, 256);
  MeshRenderer* renderer = MakeMesh("Lid", unwrapped[0], Color(0.2f, 0.4f, 1.0f), {0, 0, 0});
  auto painting = std::make_shared<Texture>(256, 256, Color::Clear());
  // The clear painting is bound before the first frame, so that frame tests a transparent painting
  // and not a missing one.
  renderer->SetPropertyTexture("_DecalTex", painting);
  const FrameImage before = Frame();

  auto red = std::make_shared<Texture>(4, 4, Color(1, 0, 0));
  // Surfaces and decal hold raw pointers, so the meshes and the red texture must stay alive until
  // the stamping is done.
  const std::vector<PaintSurface> surfaces{{unwrapped[0].get(), renderer->GetTransform()->LocalToWorldMatrix()}};
  const Decal decal{red.get(), 1.0f, 0.4f, 0.0f, {0.5f, 2.0f, 0.0f}};
  // The decal hovers at y 2; the point to stamp is found on the lid beneath it, whose top is at y
  // 0.1.
  const auto below = SurfacePointBelow(surfaces, decal.position);
  ASSERT_TRUE(below.has_value());
  ASSERT_GT(StampDecal(*painting, surfaces, decal, *below, 0.1f), 0);
  // Hands the changed pixels on for upload, so the next frame draws them.
  painting->Apply();
  const FrameImage after = Frame();

  const auto at = [camera](const FrameImage& image, Vector3 world) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return At(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
  };
  const Pixel sticker = at(after, {0.5f, 0.1f, 0.0f});
  EXPECT_GT(sticker.r, sticker.b + 80) << "the red sticker covers the blue lid";
  // At x -0.6 this is 1.1 units from the sticker's centre, on the same top face.
  const Pixel beside = at(after, {-0.6f, 0.1f, 0.0f});
  const Pixel beforeBeside = at(before, {-0.6f, 0.1f, 0.0f});
  EXPECT_GT(beside.b, beside.r + 80) << "the rest of the lid keeps its colour";
  EXPECT_NEAR(beside.b, beforeBeside.b, 3);
  const Pixel unpainted = at(before, {0.5f, 0.1f, 0.0f});
  EXPECT_GT(unpainted.b, unpainted.r + 80) << "a clear painting leaves the colour as it was";
}

}  // namespace
}  // namespace backend_test
