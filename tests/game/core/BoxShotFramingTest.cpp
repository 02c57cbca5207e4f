/*
 * Checks that the camera shows a whole lunch box on screens of different shapes. A helper sets the
 * screen, builds the rig and sends the box type and the opened state through the game's static
 * events, then waits for the camera to settle. The first test projects the corners of each box to
 * the screen and works out how much floor the front wall hides. The second watches the scale of
 * the camera's mount, which grows to move the view back for a wide box.
 */
#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxModel.h"
#include "content/camera/BoxShotFraming.h"
#include "content/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxData.h"
#include "tests/support/GameTest.h"

#include <algorithm>

using namespace game;
using testing_support::GameTest;

namespace {

class BoxShotFramingTest : public GameTest {
 protected:
  // Builds the rig for this screen (its aspect band is picked at start), shows the box and
  // opens it, and lets the rig settle on the food shot.
  engine::Camera* OpenedOn(int width, int height, LunchBoxType type) {
    // The size has to be set before the rig is built, since the rig picks its aspect band at start
    // and would keep the band of an earlier screen.
    engine::Screen::SetSize(width, height);
    engine::Screen::SetDpi(0.0f);
    engine::GameObject* rig = content::BuildCameraRig(nullptr, nullptr);
    world().Step();
    // The type goes out before the opened state, so the rig already knows which box it is framing
    // when the shot is chosen.
    LunchBoxData::s_LunchBoxType_event.Invoke(type);
    LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::Opened);
    world().StepSeconds(3.0);
    return rig->GetComponent<engine::Camera>();
  }
};

TEST_F(BoxShotFramingTest, EveryBoxShowsItsWallsAndFloorOnPhonesAndTablets) {
  struct Case {
    int width, height;
    LunchBoxType box;
  };
  const Case cases[] = {
      {540, 960, LunchBoxType::LunchBox1},  {540, 960, LunchBoxType::LunchBox5},
      {540, 960, LunchBoxType::LunchBox7},  {1080, 2400, LunchBoxType::LunchBox7},
      {450, 1000, LunchBoxType::LunchBox5}, {768, 1024, LunchBoxType::LunchBox7},
      {1600, 2560, LunchBoxType::LunchBox6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << ToString(c.box));
    engine::Camera* camera = OpenedOn(c.width, c.height, c.box);
    const content::BoxModel* model = content::BoxModels::Default().Find(c.box);
    ASSERT_NE(model, nullptr);
    // Half the inner size plus one wall gives the outer face of the box, which is centred on the
    // origin. Both ends of each axis then give eight corners, on the floor and at the top of the
    // walls.
    const float halfWidth = model->inner.x * 0.5f + content::kWallThickness;
    const float halfDepth = model->inner.y * 0.5f + content::kWallThickness;
    for (float x : {-halfWidth, halfWidth}) {
      for (float z : {-halfDepth, halfDepth}) {
        for (float y : {0.0f, model->wallHeight}) {
          // Viewport coordinates run from 0 to 1 across the screen with y counted from the bottom,
          // so the bounds below do not depend on the resolution.
          const engine::Vector3 seen = camera->WorldToViewportPoint({x, y, z});
          EXPECT_GT(seen.x, 0.01f) << "corner " << x << "," << y << "," << z;
          EXPECT_LT(seen.x, 0.99f) << "corner " << x << "," << y << "," << z;
          EXPECT_GT(seen.y, 0.2f) << "the tray strip covers the bottom fifth";
          EXPECT_LT(seen.y, 1.0f);
        }
      }
    }
    // The floor strip along the front wall that the wall's top edge hides from this eye.
    const engine::Vector3 eye = camera->GetTransform()->GetPosition();
    const float innerFront = -model->inner.y * 0.5f;
    // Similar triangles: the line from the eye over the top of the wall meets the floor this far
    // behind the wall. With a wall of 1, an eye 5 high and 4 in front, 1 * 4 / (5 - 1) hides 1
    // unit. An eye straight above or behind the front wall gives a negative number, taken as 0.
    // The eye must be higher than the wall.
    const float hidden = std::max(0.0f, model->wallHeight * (innerFront - eye.z) / (eye.y - model->wallHeight));
    EXPECT_LT(hidden, 0.2f * model->cellSize) << "the front row shows nearly whole";
    // Destroying the mount takes the camera with it. The next row needs a rig of its own, and a
    // leftover one would still hear the static events.
    world().Destroy(camera->GetTransform()->GetParent()->GetGameObject());
    world().Step();
  }
}

TEST_F(BoxShotFramingTest, BoxesThatFitKeepTheShotAsPosedAndWideOnesBackOff) {
  engine::Camera* camera = OpenedOn(540, 960, LunchBoxType::LunchBox1);
  // The back-off is applied as a scale on the camera's parent, so the camera's own pose stays as
  // the shot sets it; a scale of 1 means no back-off.
  engine::Transform* mount = camera->GetTransform()->GetParent();
  EXPECT_FLOAT_EQ(mount->GetLocalScale().x, 1.0f);

  LunchBoxData::s_LunchBoxType_event.Invoke(LunchBoxType::LunchBox7);
  world().StepSeconds(0.1);
  // Read 0.1 seconds in, while the mount is still moving. A jump would already show the settled
  // value here and fail the comparison below.
  const float gliding = mount->GetLocalScale().x;
  world().StepSeconds(3.0);
  const float settled = mount->GetLocalScale().x;
  EXPECT_GT(gliding, 1.0f);
  EXPECT_LT(gliding, settled) << "the rig glides back rather than jumping";

  // A box without a model of its own (the stacked box) keeps the shots as posed.
  LunchBoxData::s_LunchBoxType_event.Invoke(LunchBoxType::LunchBox9);
  world().StepSeconds(3.0);
  // The scale gets back to 1 by gliding, hence a small tolerance in place of an exact match.
  EXPECT_NEAR(mount->GetLocalScale().x, 1.0f, 1e-3f);
}

}  // namespace
