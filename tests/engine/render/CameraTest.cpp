/*
 * Checks how cameras turn pixels into rays and world points and back, how they share the screen,
 * and how the main camera and the camera list are chosen. MakeCamera gives the tests a camera at
 * (1, 2, 3) looking along +x, and ToWorld turns expectations written in camera space into world
 * space for that pose. Screen size is static state that the expected pixels depend on, and the
 * tests count on a fresh world putting it back to 1080 x 2400. Camera lookups are static too, so
 * cameras from earlier in a test count until they are disabled, deactivated or destroyed.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldTest.h"

#include <gmock/gmock.h>

namespace {

using engine::Camera;
using engine::Vector3;

// Compares component by component. The default tolerance suits world units; pixel comparisons pass
// 0.05 instead.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing_support::WorldTest {
 protected:
  // Turned to look along +x, so a mix-up of axes or handedness shows.
  Camera* MakeCamera(bool orthographic) {
    engine::GameObject* object = MakeObject("Camera");
    object->GetTransform()->SetPosition({1, 2, 3});
    object->GetTransform()->SetEulerAngles({0, 90, 0});
    Camera* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetFieldOfView(90.0f);
    camera->SetOrthographicSize(5.0f);
    camera->SetNearClipPlane(0.5f);
    // Woken by hand, because the tests query the camera without stepping the world first.
    world().Wake(object);
    return camera;
  }
  // Camera space (right, up, forward) to world for the camera above.
  static Vector3 ToWorld(Vector3 cameraSpace) { return {cameraSpace.z, cameraSpace.y, -cameraSpace.x}; }
};

struct RayCase {
  const char* name;
  bool orthographic;
  float screenX, screenY;
  Vector3 direction;  // camera space, unnormalised
  Vector3 origin;     // camera space, relative to the camera
};

TEST_F(CameraTest, ScreenPointRaysFollowTheProjection) {
  // 1080 x 2400: aspect 0.45; a 90 degree field of view spans tan 45 = 1 up and 0.45 across.
  const RayCase cases[] = {
      {"perspective centre", false, 540, 1200, {0, 0, 1}, {0, 0, 0.5f}},
      {"perspective bottom left", false, 0, 0, {-0.45f, -1, 1}, {-0.225f, -0.5f, 0.5f}},
      {"perspective right middle", false, 1080, 1200, {0.45f, 0, 1}, {0.225f, 0, 0.5f}},
      {"orthographic centre", true, 540, 1200, {0, 0, 1}, {0, 0, 0.5f}},
      {"orthographic bottom left", true, 0, 0, {0, 0, 1}, {-2.25f, -5, 0.5f}},
      {"orthographic top right", true, 1080, 2400, {0, 0, 1}, {2.25f, 5, 0.5f}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* camera = MakeCamera(c.orthographic);
    const engine::Ray ray = camera->ScreenPointToRay({c.screenX, c.screenY, 0});
    ExpectNear(ray.direction, glm::normalize(ToWorld(c.direction)));
    ExpectNear(ray.origin, Vector3(1, 2, 3) + ToWorld(c.origin));

    // A point along the ray at depth 7 maps back to the same pixel, by the direct conversion
    // and by the matrices the backend draws with.
    const Vector3 world = camera->ScreenToWorldPoint({c.screenX, c.screenY, 7});
    // With a unit direction, the length of this cross product is the distance of the point from
    // the ray, wherever along the ray it lies.
    EXPECT_NEAR(glm::length(glm::cross(world - ray.origin, ray.direction)), 0.0f, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint(world), {c.screenX, c.screenY, 7}, 0.05f);
    const glm::vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * glm::vec4(world, 1);
    // Dividing by w gives -1 to 1 across the screen, which is scaled to pixels: 0 becomes 540 and
    // 1 becomes 1080.
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 1080, c.screenX, 0.05f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * 2400, c.screenY, 0.05f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
    // Keeps this camera from staying active beside the one the next case makes.
    camera->GetGameObject()->SetActive(false);
  }
}

TEST_F(CameraTest, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
  Camera* camera = MakeCamera(false);
  // The rect is in fractions of the screen: the right half starts at pixel 540 and is 540 wide, so
  // its centre is 540 + 270 = 810.
  camera->SetRect({0.5f, 0, 0.5f, 1});
  EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 2400.0f);
  const engine::Ray centre = camera->ScreenPointToRay({810, 1200, 0});
  ExpectNear(centre.direction, {1, 0, 0});
  ExpectNear(camera->WorldToScreenPoint({11, 2, 3}), {810, 1200, 10});

  // The fractions stay while the pixels change: the half now runs from 400 to 800, with its centre
  // at 600.
  engine::Screen::SetSize(800, 800);
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
  ExpectNear(camera->WorldToScreenPoint({11, 2, 3}), {600, 400, 10});
}

TEST_F(CameraTest, ScreenDefaultsToAPhoneAndResetsWithTheWorld) {
  EXPECT_EQ(engine::Screen::Width(), 1080);
  EXPECT_EQ(engine::Screen::Height(), 2400);
  EXPECT_FLOAT_EQ(engine::Screen::Dpi(), 400.0f);
  engine::Screen::SetSize(0, 300);
  EXPECT_EQ(engine::Screen::Width(), 1);
  // The old world is destroyed before the new one is built; a plain assignment would have both
  // alive for a moment.
  world_.reset();
  world_ = std::make_unique<engine::World>();
  EXPECT_EQ(engine::Screen::Width(), 1080);
  EXPECT_EQ(engine::Screen::Height(), 2400);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera* plain = MakeCamera(false);
  EXPECT_EQ(Camera::Main(), nullptr);

  Camera* tagged = MakeCamera(false);
  tagged->GetGameObject()->SetTag("MainCamera");
  Camera* second = MakeCamera(false);
  second->GetGameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), tagged);

  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  second->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);

  tagged->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), tagged);
  engine::Destroy(tagged->GetGameObject());
  EXPECT_EQ(Camera::Main(), nullptr);  // at once, before the end of the frame
  world().Step();
  // The second camera still exists, but its object is inactive, so it is not listed.
  EXPECT_THAT(Camera::AllCameras(), testing::ElementsAre(plain));
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
  Camera* back = MakeCamera(false);
  Camera* front = MakeCamera(false);
  Camera* middle = MakeCamera(false);
  // Depths run against creation order, so a list left in creation order fails.
  back->SetDepth(5);
  front->SetDepth(-1);
  middle->SetDepth(0);
  EXPECT_THAT(Camera::AllCameras(), testing::ElementsAre(front, middle, back));
}

}  // namespace
