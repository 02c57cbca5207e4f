/*
 * Covers painting decals onto meshes, from the geometry up to the finger on the screen. The first
 * tests call the free functions directly: SurfacePointBelow finds where a decal rests, StampDecal
 * colours the texels within its radius and depth, and UnwrapForPainting gives meshes uvs that do
 * not overlap. The fixture tests then use the components: PaintableTexture holds the picture with
 * its undo states and saved form, HitNearby stamps the PaintDecal in hand onto the Paintable
 * below, and DecalFollowPointer moves the painter. PlayerPrefs is shared by the whole process, so
 * each fixture test begins by emptying it.
 */
#include "engine/core/Base64.h"
#include "engine/facilities/paint/DecalFollowPointer.h"
#include "engine/facilities/paint/DecalStamp.h"
#include "engine/facilities/paint/HitNearby.h"
#include "engine/facilities/paint/PaintAtlas.h"
#include "engine/facilities/paint/PaintDecal.h"
#include "engine/facilities/paint/Paintable.h"
#include "engine/facilities/paint/PaintableTexture.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/WorldTest.h"

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using engine::Color;
using engine::Vector3;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// A picture whose top half is red and bottom half blue, so a test can tell which way it was laid.
std::shared_ptr<engine::Texture> TopRedBottomBlue() {
  auto picture = std::make_shared<engine::Texture>(8, 8);
  // Row 0 is the bottom of the picture, so rows 4 to 7 are its top half.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, y >= 4 ? kRed : kBlue);
  return picture;
}

// A flat square of side 2 facing up at height y, its uvs covering the whole texture.
std::shared_ptr<engine::Mesh> FlatSquare(float y) {
  auto mesh = std::make_shared<engine::Mesh>("square");
  // With this corner order the first triangle's edges, (0, 0, 2) and (2, 0, 2), have the cross
  // product (0, 4, 0), so the face points up. In the uvs, u follows x and v follows z, which
  // TexelAt relies on.
  mesh->SetVertices({{-1, y, -1}, {-1, y, 1}, {1, y, 1}, {1, y, -1}});
  mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetIndices({0, 1, 2, 0, 2, 3});
  return mesh;
}

// The texel of a 64² target over the flat square's world point (x, z).
Color TexelAt(const engine::Texture& t, float x, float z) {
  // Maps -1..1 onto the texture's width and height: on 64 texels x = 0.3 gives 1.3 × 0.5 × 64 =
  // 41.6, so column 41. A coordinate of exactly 1 would land one past the last texel, so callers
  // stay inside the square.
  return t.GetPixel(static_cast<int>((x + 1) * 0.5f * t.GetWidth()), static_cast<int>((z + 1) * 0.5f * t.GetHeight()));
}

// Pixels are four bytes each with alpha last, hence the start at 3 and the step of 4. A texel
// counts as painted as soon as its alpha is above zero, whatever its colour.
int PaintedTexels(const engine::Texture& t) {
  int count = 0;
  for (std::size_t i = 3; i < t.Pixels().size(); i += 4) count += t.Pixels()[i] > 0;
  return count;
}

TEST(DecalStamp, LaysThePictureFlatAtItsRadiusAndAngle) {
  const auto picture = TopRedBottomBlue();
  const auto square = FlatSquare(0);
  // A surface refers to its mesh by plain pointer, so the shared pointer above has to stay alive
  // as long as the list is used.
  const std::vector<engine::PaintSurface> surfaces{{square.get()}};
  struct Case {
    float angle;
    Color towardsPlusZ, towardsPlusX;
  };
  // Counter-clockwise seen from above: a quarter turn brings the picture's top to -x.
  const Case cases[] = {{0, kRed, Color(0, 0, 0, 0)}, {180, kBlue, Color(0, 0, 0, 0)}, {90, Color(0, 0, 0, 0), kBlue},
                        {-90, Color(0, 0, 0, 0), kRed}};
  // An expected colour with alpha 0 means that direction is not checked. At 0 and 180 degrees the
  // seam between red and blue runs along x, and at 90 and -90 along z, so a sample there would sit
  // almost on the seam.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    engine::Texture target(64, 64, Color(0, 0, 0, 0));
    const engine::Decal decal{picture.get(), 1.0f, 0.5f, c.angle, {0.0f, 3.0f, 0.0f}};
    const auto below = engine::SurfacePointBelow(surfaces, decal.position);
    ASSERT_TRUE(below.has_value());
    EXPECT_FLOAT_EQ(below->y, 0.0f);
    EXPECT_GT(engine::StampDecal(target, surfaces, decal, *below, 0.1f), 0);
    // The half of the picture that points along +z, and along +x (the other two are empty).
    if (c.towardsPlusZ.a > 0) {
      EXPECT_EQ(TexelAt(target, 0.05f, 0.3f), c.towardsPlusZ);
    }
    if (c.towardsPlusX.a > 0) {
      EXPECT_EQ(TexelAt(target, 0.3f, 0.05f), c.towardsPlusX);
    }
    EXPECT_EQ(TexelAt(target, 0.75f, 0.75f).a, 0.0f) << "nothing beyond the radius";
    // A square of side 1 on a 2 x 2 surface covers a quarter of the texels.
    EXPECT_NEAR(PaintedTexels(target), 64 * 64 / 4, 64 * 2 + 4);
  }
}

TEST(DecalStamp, OpacityBlendsOverWhatIsThereAndNothingIsPaintedWithoutAPicture) {
  const auto picture = TopRedBottomBlue();
  const auto square = FlatSquare(0);
  const std::vector<engine::PaintSurface> surfaces{{square.get()}};
  engine::Texture target(64, 64, Color(0, 0, 0, 0));
  engine::Decal decal{picture.get(), 0.5f, 0.5f, 0.0f, {0, 1, 0}};
  engine::StampDecal(target, surfaces, decal, {0, 0, 0}, 0.1f);
  EXPECT_NEAR(TexelAt(target, 0.05f, 0.3f).a, 0.5f, 0.01f);
  // Over an empty texel the picture keeps its full red and only alpha is halved; mixing in the
  // black of the transparent background would give a dark fringe.
  EXPECT_EQ(TexelAt(target, 0.05f, 0.3f).r, 1.0f);
  engine::StampDecal(target, surfaces, decal, {0, 0, 0}, 0.1f);
  // The second stamp covers half of what was still open: 0.5 + 0.5 × 0.5 = 0.75.
  EXPECT_NEAR(TexelAt(target, 0.05f, 0.3f).a, 0.75f, 0.01f) << "a second stamp covers more";

  // One decal lacks a picture, the other has zero opacity. Both must report 0 painted texels and
  // leave the target alone.
  for (engine::Decal nothing : {engine::Decal{nullptr, 1, 0.5f, 0, {}}, engine::Decal{picture.get(), 0, 0.5f, 0, {}}}) {
    engine::Texture blank(16, 16, Color(0, 0, 0, 0));
    EXPECT_EQ(engine::StampDecal(blank, surfaces, nothing, {0, 0, 0}, 0.1f), 0);
    EXPECT_EQ(PaintedTexels(blank), 0);
  }
}

TEST(DecalStamp, PaintsOnlyTheUpperSurfaceAndWrapsOverTheEdgeOfABox) {
  // Two squares, one above the other, drawn on the two halves of one texture: the lower one is
  // out of reach of the decal resting on the upper one.
  auto upper = FlatSquare(1);
  auto lower = FlatSquare(0);
  // The upper square takes the left half of the texture and the lower one the right half, so the
  // column of a painted texel tells which square was hit.
  upper->SetUVs({{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}});
  lower->SetUVs({{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}});
  const std::vector<engine::PaintSurface> stacked{{upper.get()}, {lower.get()}};
  const auto picture = TopRedBottomBlue();
  const engine::Decal decal{picture.get(), 1, 0.5f, 0, {0, 5, 0}};
  const auto below = engine::SurfacePointBelow(stacked, decal.position);
  ASSERT_TRUE(below.has_value());
  EXPECT_FLOAT_EQ(below->y, 1.0f) << "the highest surface under the decal";
  engine::Texture target(64, 64, Color(0, 0, 0, 0));
  // The last argument limits how far from the resting point the decal reaches in height: 0.2 here,
  // while the lower square lies 1.0 below.
  engine::StampDecal(target, stacked, decal, *below, 0.2f);
  // Column 16 is u = 0.25, the middle of the upper square, and column 48 is u = 0.75, the middle
  // of the lower one. Both lie straight under the decal, so only depth tells them apart.
  EXPECT_GT(target.GetPixel(16, 32).a, 0.0f);
  EXPECT_EQ(target.GetPixel(48, 32).a, 0.0f) << "the lower square is too deep below";

  // A decal over the corner of an unwrapped box paints the top, and its rounded rim, but not the
  // side walls that face away from above.
  const auto box = engine::Mesh::RoundedBox({2, 1, 2}, 0.1f, 3);
  const auto unwrapped = engine::UnwrapForPainting({box.get()}, 128);
  const std::vector<engine::PaintSurface> boxSurface{{unwrapped[0].get()}};
  // Centred at 0.9 with radius 0.4, the decal reaches to 1.3 and so hangs over the box's edges at
  // 1.0.
  const engine::Decal corner{picture.get(), 1, 0.4f, 0, {0.9f, 3, 0.9f}};
  const auto top = engine::SurfacePointBelow(boxSurface, corner.position);
  ASSERT_TRUE(top.has_value());
  EXPECT_NEAR(top->y, 0.5f, 0.05f);
  engine::Texture boxTexture(128, 128, Color(0, 0, 0, 0));
  EXPECT_GT(engine::StampDecal(boxTexture, boxSurface, corner, *top, 0.15f), 0);
  const auto& uvs = unwrapped[0]->GetUVs();
  const auto& vertices = unwrapped[0]->GetVertices();
  const auto& normals = unwrapped[0]->GetNormals();
  int paintedSideVertices = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Picks vertices on the upright walls, whose normals are level, and well below the rounded
    // rim, which starts at 0.5 - 0.1 = 0.4. The rim itself may take paint, so it must stay out of
    // the count.
    if (normals[i].y > -0.01f && std::abs(normals[i].y) < 0.01f && vertices[i].y < 0.2f) {
      const Color c = boxTexture.GetPixel(static_cast<int>(uvs[i].x * 128), static_cast<int>(uvs[i].y * 128));
      paintedSideVertices += c.a > 0;
    }
  }
  EXPECT_EQ(paintedSideVertices, 0);
}

TEST(PaintAtlas, GivesEveryTriangleItsOwnPlaceOnTheTexture) {
  // Thin pieces are the hard case: a rounding of 0.036 on both sides of a 0.08 thickness leaves a
  // flat strip only 0.008 wide, and so very narrow triangles.
  const auto lid = engine::Mesh::RoundedBox({1.6f, 0.08f, 1.2f}, 0.036f, 3);
  const auto wall = engine::Mesh::RoundedBox({1.6f, 0.5f, 0.08f}, 0.036f, 3);
  const auto meshes = engine::UnwrapForPainting({lid.get(), wall.get()}, 256);
  ASSERT_EQ(meshes.size(), 2u);
  // Rasterise every triangle at the texel centres; a texel covered twice is an overlap.
  std::vector<int> covered(256 * 256, 0);
  // One coverage map serves both meshes, so a triangle of the lid lying over one of the wall
  // counts as an overlap too.
  int overlaps = 0;
  for (const auto& mesh : meshes) {
    EXPECT_TRUE(mesh->IsValid());
    EXPECT_EQ(mesh->TriangleCount(), mesh == meshes[0] ? lid->TriangleCount() : wall->TriangleCount());
    const auto& uv = mesh->GetUVs();
    const auto& idx = mesh->GetIndices();
    for (const auto& p : uv) {
      EXPECT_GE(p.x, 0.0f);
      EXPECT_LE(p.x, 1.0f);
      EXPECT_GE(p.y, 0.0f);
      EXPECT_LE(p.y, 1.0f);
    }
    for (std::size_t t = 0; t < idx.size(); t += 3) {
      // The uvs are scaled to texel units so that they can be compared with texel centres. The
      // value called area is twice the triangle's area, with a sign that depends on its winding.
      const engine::Vector2 a = uv[idx[t]] * 256.0f, b = uv[idx[t + 1]] * 256.0f, c = uv[idx[t + 2]] * 256.0f;
      const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      // A triangle with no area covers no texel centre, and its weights below would be divided by
      // almost zero.
      if (std::abs(area) < 1e-6f) continue;
      for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
          const engine::Vector2 q{x + 0.5f, y + 0.5f};
          // w1 and w2 are the barycentric weights of b and c, and a has the rest, 1 - w1 - w2.
          // Dividing by the signed area makes all three positive inside the triangle for either
          // winding.
          const float w1 = ((q.x - a.x) * (c.y - a.y) - (c.x - a.x) * (q.y - a.y)) / area;
          const float w2 = ((b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y)) / area;
          // Strictly inside, so texels on an edge shared within a chart do not count.
          if (w1 > 1e-3f && w2 > 1e-3f && 1 - w1 - w2 > 1e-3f) overlaps += covered[y * 256 + x]++ > 0;
        }
      }
    }
  }
  EXPECT_EQ(overlaps, 0);
}

class PaintableTextureTest : public testing_support::WorldTest {
 protected:
  // The store is closed and emptied before the world is set up, so no painting saved by an earlier
  // test can be loaded by this one.
  void SetUp() override {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    WorldTest::SetUp();
  }
  engine::PaintableTexture* MakePaintable(const std::string& saveName, int size = 32) {
    auto* paint = MakeObject("box")->AddComponent<engine::PaintableTexture>();
    paint->size = size;
    paint->saveName = saveName;
    return paint;
  }
  // Makes one undoable stroke of a single texel in the bottom row. StoreState has to come before
  // the change: stored afterwards, the state would already contain the dab and Undo would bring it
  // back.
  static void Dab(engine::PaintableTexture& paint, int x, Color color) {
    paint.StoreState();
    paint.GetTexture().SetPixel(x, 0, color);
    paint.Apply();
  }
};

TEST_F(PaintableTextureTest, UndoStepsBackOneStoredStateAtATimeAndClearCanBeUndone) {
  engine::PaintableTexture& paint = *MakePaintable("box_a");
  EXPECT_FALSE(paint.Undo()) << "nothing stored yet";
  Dab(paint, 0, kRed);
  Dab(paint, 1, kBlue);
  const auto version = paint.GetTexture().Version();
  EXPECT_TRUE(paint.Undo());
  EXPECT_GT(paint.GetTexture().Version(), version) << "an undo is shown";
  EXPECT_EQ(paint.GetTexture().GetPixel(1, 0).a, 0.0f);
  EXPECT_EQ(paint.GetTexture().GetPixel(0, 0), kRed);
  EXPECT_TRUE(paint.Undo());
  EXPECT_EQ(PaintedTexels(paint.GetTexture()), 0);
  EXPECT_FALSE(paint.Undo());

  Dab(paint, 0, kRed);
  // Clearing is undone like a stroke, through the state stored just before it.
  paint.StoreState();
  paint.Clear();
  EXPECT_EQ(PaintedTexels(paint.GetTexture()), 0);
  EXPECT_TRUE(paint.Undo());
  EXPECT_EQ(paint.GetTexture().GetPixel(0, 0), kRed);

  paint.maxUndoStates = 3;
  // One state is left over from above, so the five dabs bring the total to 6 against a limit of 3.
  for (int i = 0; i < 5; ++i) Dab(paint, i, kBlue);
  EXPECT_EQ(paint.UndoStateCount(), 3) << "the oldest states are dropped";
}

TEST_F(PaintableTextureTest, APaintingSurvivesARestartThroughThePreferenceStore) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bento-paint-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(engine::PlayerPrefs::Open(folder));
  engine::PaintableTexture& paint = *MakePaintable("LB_Paint_3");
  Dab(paint, 3, kRed);
  // A half-transparent texel in the top row shows that alpha survives saving and that the rows do
  // not come back upside down.
  paint.GetTexture().SetPixel(5, 31, Color(0, 1, 0, 0.5f));
  paint.Save();
  const std::string stored = engine::PlayerPrefs::GetString("LB_Paint_3");
  const auto png = engine::Base64Decode(stored);
  ASSERT_TRUE(png.has_value());
  // A PNG file begins with one marker byte followed by the letters PNG, so bytes 1 to 3 identify
  // the format.
  EXPECT_EQ(std::string(png->begin() + 1, png->begin() + 4), "PNG");
  // Closing and reopening stands in for the restart: the second component can only get the picture
  // from what was written to the folder.
  engine::PlayerPrefs::Close();

  ASSERT_TRUE(engine::PlayerPrefs::Open(folder));
  engine::PaintableTexture& again = *MakePaintable("LB_Paint_3");
  again.Load();
  EXPECT_EQ(again.GetTexture().Pixels(), paint.GetTexture().Pixels());
  EXPECT_EQ(again.GetTexture().GetPixel(3, 0), kRed);

  engine::PaintableTexture& other = *MakePaintable("LB_Paint_4");
  other.Load();
  // Load makes no texture when its name has no entry. GetTexture would not do for this check,
  // since asking for the texture creates it.
  EXPECT_FALSE(other.HasTexture()) << "another model's name has nothing saved, so no texture is made for it";
  engine::PlayerPrefs::Close();
  std::filesystem::remove_all(folder);
}

TEST_F(PaintableTextureTest, BadSavedDataLeavesTheTextureBlankWithAWarningAndKeepsTheText) {
  // A perfectly good PNG, but 16 texels wide where the paintable expects 32, so the size is
  // checked apart from the decoding.
  engine::Texture wrongSize(16, 16, kRed);
  const std::pair<std::string, const char*> cases[] = {
      {"not base64 at all!", "not Base64"},
      {engine::Base64Encode(std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}), "not an image"},
      {engine::Base64Encode(wrongSize.EncodePng()), "16x16, not 32x32"},
  };
  for (const auto& [stored, warning] : cases) {
    SCOPED_TRACE(warning);
    // The store is closed here, and the value is kept in memory only, which is enough for Load to
    // find it.
    engine::PlayerPrefs::SetString("LB_Paint_1", stored);
    engine::PaintableTexture& paint = *MakePaintable("LB_Paint_1");
    // Painted first, so that the blank texture afterwards is the work of Load and not just the
    // state of a new component.
    Dab(paint, 0, kRed);
    engine::LogCapture log;
    paint.Load();
    EXPECT_TRUE(log.Contains(warning));
    EXPECT_TRUE(log.Contains("LB_Paint_1"));
    EXPECT_EQ(PaintedTexels(paint.GetTexture()), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LB_Paint_1"), stored) << "nothing is lost until the next save";
  }
}

TEST_F(PaintableTextureTest, TheTriggerStampsTheDecalOntoThePaintableBelowAndItsRenderersShowIt) {
  engine::GameObject* box = world().CreateGameObject("box");
  engine::GameObject* top = world().CreateGameObject("top", box->GetTransform());
  auto* renderer = top->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(FlatSquare(0.5f));
  auto* paint = box->AddComponent<engine::PaintableTexture>();
  paint->size = 64;
  box->AddComponent<engine::Paintable>()->surfaces = {renderer};
  // Woken last, when the mesh, the texture size and the list of surfaces are all in place.
  world().Wake(box);
  EXPECT_FALSE(paint->HasTexture()) << "nothing painted, nothing held";
  EXPECT_EQ(renderer->EffectiveDecal(), nullptr);

  engine::GameObject* painter = MakeObject("painter");
  auto* decal = painter->AddComponent<engine::PaintDecal>();
  auto* trigger = painter->AddComponent<engine::HitNearby>();
  painter->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});  // below the surface: the height does not matter
  EXPECT_FALSE(trigger->ManuallyHitNow()) << "no picture in hand";
  decal->SetTexture(TopRedBottomBlue());
  decal->SetRadius(0.5f);
  // The preview is brought up to date during a step, not by the setters. It rests at the surface
  // height of 0.5 although the painter is at 0.
  world().Step();
  ASSERT_NE(decal->Preview(), nullptr);
  EXPECT_TRUE(decal->Preview()->IsEnabled()) << "the decal shows where it would land";
  EXPECT_NEAR(decal->Preview()->GetTransform()->GetPosition().y, 0.5f, 0.01f);

  EXPECT_TRUE(trigger->ManuallyHitNow());
  ASSERT_TRUE(paint->HasTexture());
  // The renderer shows the very texture that is painted on, not a copy, so later strokes need no
  // new assignment.
  EXPECT_EQ(renderer->EffectiveDecal(), paint->GetTextureShared()) << "the surface shows the painting";
  EXPECT_EQ(TexelAt(paint->GetTexture(), 0.05f, 0.3f), kRed);

  // The square ends at x = 1, so at x = 5 nothing lies under the painter. The hit fails at once,
  // while the preview is hidden on the next step.
  painter->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
  EXPECT_FALSE(trigger->ManuallyHitNow()) << "nothing paintable below";
  world().Step();
  EXPECT_FALSE(decal->Preview()->IsEnabled());
}

TEST_F(PaintableTextureTest, TheDecalInHandFollowsTheFingerOverThePaintableButNotFromTheInterface) {
  engine::GameObject* eye = MakeObject("MainCamera");
  eye->SetTag(engine::Camera::kMainCameraTag);
  auto* camera = eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition({0.0f, 6.0f, -3.0f});
  eye->GetTransform()->LookAt({0.0f, 0.0f, 0.0f});
  engine::GameObject* box = MakeObject("box");
  box->AddComponent<engine::PaintableTexture>();
  auto* renderer = box->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(FlatSquare(0.5f));
  box->AddComponent<engine::Paintable>()->AddSurface(renderer);
  // A button-sized panel in the bottom-left corner of the screen.
  engine::GameObject* ui = MakeObject("canvas");
  ui->AddComponent<engine::Canvas>();
  engine::GameObject* panel = engine::CreateUiObject("panel", ui->GetTransform());
  panel->AddComponent<engine::Image>();
  auto* rect = panel->GetComponent<engine::RectTransform>();
  // Anchors and pivot at (0, 0) pin the 200 × 200 panel to the corner, so the last drag, which
  // starts at (100, 100), begins on it.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({200, 200});
  engine::GameObject* painter = MakeObject("painter");
  auto* decal = painter->AddComponent<engine::PaintDecal>();
  painter->AddComponent<engine::DecalFollowPointer>();
  painter->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
  world().Step();

  // Turns world points into screen points through the camera, so the drags can be given as places
  // on the square whatever the screen size.
  const auto screen = [camera](engine::Vector3 world) {
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return engine::Vector2(p.x, p.y);
  };
  engine::InputSimulator finger(world());
  // The same drag is repeated once a picture is in hand, so the picture is the only thing that can
  // explain the difference.
  finger.Drag({screen({0.0f, 0.5f, 0.0f}), screen({0.6f, 0.5f, 0.4f})}, 10);
  EXPECT_EQ(painter->GetTransform()->GetPosition(), Vector3(0.0f, 2.0f, 0.0f)) << "nothing in hand, nothing moves";

  decal->SetTexture(TopRedBottomBlue());
  finger.Drag({screen({0.0f, 0.5f, 0.0f}), screen({0.6f, 0.5f, 0.4f})}, 10);
  const Vector3 at = painter->GetTransform()->GetPosition();
  EXPECT_NEAR(at.x, 0.6f, 0.02f);
  EXPECT_NEAR(at.z, 0.4f, 0.02f);
  EXPECT_FLOAT_EQ(at.y, 2.0f) << "the painter keeps its height";

  finger.Drag({screen({3.0f, 0.5f, 0.0f}), screen({4.0f, 0.5f, 0.0f})}, 5);
  EXPECT_NEAR(painter->GetTransform()->GetPosition().x, 0.6f, 0.02f) << "off the paintable it stays";

  // The drag ends over the square at x = -0.5. Were only the current finger position considered,
  // the painter would jump there; what counts is where the press began.
  finger.Drag({{100, 100}, screen({-0.5f, 0.5f, -0.5f})}, 10);
  EXPECT_NEAR(painter->GetTransform()->GetPosition().x, 0.6f, 0.02f) << "a press that began on the interface";
}

}  // namespace
