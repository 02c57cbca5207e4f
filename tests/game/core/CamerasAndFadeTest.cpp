/*
 * Checks the camera shots, the telling of phones from tablets, the screen fitting and the fade
 * between boxes. Most tests send the game's static state events by hand and look at what the
 * listening components did, so a component must have started before an event is sent. Device type,
 * aspect bands and sprite scale are tested by calling their functions directly with plain numbers.
 * The camera tests let time pass before reading a shot, because the rig glides between poses.
 */
#include "content/camera/CameraRig.h"
#include "engine/anim/Animator.h"
#include "engine/facilities/Feedback.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/CameraSwitcher.h"
#include "game/core/DeviceTypeChecker.h"
#include "game/core/GameManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/ResolutionHandler.h"
#include "game/core/ScaleToFitScreen.h"
#include "game/core/ScreenFader.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxData.h"
#include "tests/support/GameTest.h"

using namespace game;
using testing_support::GameTest;

namespace {

TEST(DeviceType, PhonesAreLongOrSmallAndTabletsAreNeither) {
  struct Case {
    int width, height;
    float dpi;
    ENUM_Device_Type expected;
  };
  // The inches are the diagonal in pixels over the dpi: 1080x1920 has a diagonal of about 2203
  // pixels, so 7.3 inches at 300 dpi and 5 at 440. The same resolution thus lands on both sides of
  // the size limit. The last row shows that the long side is compared with the short one,
  // whichever of them is the width.
  const Case cases[] = {
      {1080, 2400, 400.0f, ENUM_Device_Type::Phone},   // twice as long as wide
      {1600, 2560, 320.0f, ENUM_Device_Type::Tablet},  // 9.4 inches
      {1080, 1920, 300.0f, ENUM_Device_Type::Tablet},  // 7.3 inches
      {1080, 1920, 440.0f, ENUM_Device_Type::Phone},   // 5 inches
      {2400, 1080, 400.0f, ENUM_Device_Type::Phone},   // held sideways
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.dpi);
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(c.width, c.height, c.dpi), c.expected);
  }
}

class CameraShots : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rig = content::BuildCameraRig(nullptr, nullptr);
    // The step starts the rig's components, so that they are listening when a test sends its first
    // event.
    world().Step();
    animator = rig->GetComponent<engine::Animator>();
    switcher = rig->GetComponent<CameraSwitcher>();
  }
  std::string Shot() {
    // One second is enough for a glide to end, so the name and the pose read after this call
    // belong to the settled shot.
    world().StepSeconds(1.0);
    return animator->CurrentStateName();
  }
  engine::GameObject* rig = nullptr;
  engine::Animator* animator = nullptr;
  CameraSwitcher* switcher = nullptr;
};

TEST_F(CameraShots, EachMomentGlidesIntoItsShot) {
  // The opened state looks at the device, so a long phone screen is set here to get PlaceFood and
  // not the tablet framing.
  engine::Screen::SetSize(1080, 2400);
  LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::PlayZoom);
  EXPECT_EQ(Shot(), "PlayZoom");
  const engine::Vector3 zoomed = rig->GetTransform()->GetPosition();

  LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::Opened);
  world().StepSeconds(0.2);
  const engine::Vector3 midway = rig->GetTransform()->GetPosition();
  // After 0.2 seconds the rig must have left the old pose. The check after Shot() then wants it at
  // the new one, so together they show that it moved there and did not stay put.
  EXPECT_GT(glm::distance(midway, zoomed), 0.01f) << "the rig moves off the old pose";
  EXPECT_EQ(Shot(), "PlaceFood");
  // The pose is taken by its position in the table, so entry 2 has to remain PlaceFood if shots
  // are added or reordered.
  EXPECT_LT(glm::distance(rig->GetTransform()->GetPosition(), content::CameraShots()[2].position), 0.01f);

  LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::Open);
  EXPECT_EQ(Shot(), "PlaceFood") << "a state without a shot keeps the current one";
  GameManager::s_OnStateChanged_event.Invoke(GameState::KitchenUpgrade);
  EXPECT_EQ(Shot(), "KitchenUpgrade");
  GameManager::s_OnStateChanged_event.Invoke(GameState::GamePlay);
  EXPECT_EQ(Shot(), "Start");
}

TEST_F(CameraShots, OpenedPicksTheFramingOfTheLevelTheModelAndTheDevice) {
  struct Case {
    MiniLevelType level;
    LunchBoxType model;
    int width, height;
    const char* shot;
  };
  // The rows cross level with device. The special level with LunchBox9 shows that the stacked
  // model outweighs the level, and the last row that its framing is the same on a tablet.
  const Case cases[] = {
      {MiniLevelType::RegularLevel, LunchBoxType::LunchBox1, 1080, 2400, "PlaceFood"},
      {MiniLevelType::RegularLevel, LunchBoxType::LunchBox1, 1600, 2560, "PlaceFoodIpad"},
      {MiniLevelType::SpecialLevel, LunchBoxType::LunchBox2, 1080, 2400, "PlaceFoodSpecial"},
      {MiniLevelType::SpecialLevel, LunchBoxType::LunchBox2, 1600, 2560, "PlaceFoodSpecialIpad"},
      {MiniLevelType::SpecialLevel, LunchBoxType::LunchBox9, 1080, 2400, "LBStackedSelectLayer"},
      {MiniLevelType::StackedBox, LunchBoxType::LunchBox9, 1600, 2560, "LBStackedSelectLayer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    engine::Screen::SetSize(c.width, c.height);
    // The density goes with the width: 1080x2400 is a phone by its length, and 1600x2560 at 320
    // dpi measures 9.4 inches, a tablet.
    engine::Screen::SetDpi(c.width == 1080 ? 400.0f : 320.0f);
    // Level and model are announced before the box opens, because the choice of shot at Opened
    // depends on both.
    MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::Playing, c.level);
    LunchBoxData::s_LunchBoxType_event.Invoke(c.model);
    // Going back to Start between rows keeps an earlier shot from passing as the new one; the last
    // two rows expect the same name.
    LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::StartClosed);
    EXPECT_EQ(Shot(), "Start");
    LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::Opened);
    EXPECT_EQ(Shot(), c.shot);
  }
}

class AspectBands : public GameTest {};

TEST_F(AspectBands, TheFirstMatchingBandAloneApplies) {
  engine::GameObject* object = MakeObject("resolution");
  auto* camera = object->AddComponent<engine::Camera>();
  engine::GameObject* spot = MakeObject("spot");
  spot->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  engine::GameObject* moved = MakeObject("moved");
  auto* handler = object->AddComponent<ResolutionHandler>();
  handler->cam = camera;
  // Both bands include 0.5, the aspect applied below. If the second were applied as well, the
  // field of view would end at 50 and the light at height 9.
  handler->SpotLight = spot;
  handler->resData = {{{0.4f, 0.5f}, 70.0f, 5.0f, moved, {0.0f, 1.0f, 0.0f}, true},
                      {{0.5f, 0.6f}, 50.0f, 9.0f, {}, {}, false}};
  engine::LogCapture log;
  EXPECT_TRUE(handler->Apply(0.5f));
  EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 70.0f);
  // Only the height of the light comes from the band: (1, 2, 3) becomes (1, 5, 3), with x and z
  // kept.
  EXPECT_EQ(spot->GetTransform()->GetLocalPosition(), engine::Vector3(1.0f, 5.0f, 3.0f));
  EXPECT_EQ(moved->GetTransform()->GetLocalPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(log.Count("------Movement---------2222--"), 1);
  // 0.9 lies outside both bands, so Apply reports false and the camera keeps the 70 set before.
  EXPECT_FALSE(handler->Apply(0.9f)) << "no band, no change";
  EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 70.0f);
}

TEST(ScaleToFit, TheSpriteCoversTheOrthographicView) {
  // An orthographic size of 5 is half the view height, so the view is 10 high and 10 * 1080 / 1920
  // = 5.625 wide. A 2 by 4 sprite then needs 2.8125 across and 2.5 up; the axes are scaled apart,
  // so its proportions may change.
  const engine::Vector3 scale = ScaleToFitScreen::FitScale(5.0f, 1080, 1920, {2.0f, 4.0f});
  EXPECT_NEAR(scale.x, 10.0f / 1920.0f * 1080.0f / 2.0f, 1e-5f);
  EXPECT_NEAR(scale.y, 10.0f / 4.0f, 1e-5f);
  // A sprite of zero width would mean a division by zero, so the answer is a scale of 1 on every
  // axis.
  EXPECT_EQ(ScaleToFitScreen::FitScale(5.0f, 1080, 1920, {0.0f, 4.0f}), engine::Vector3(1.0f))
      << "an empty sprite is left alone";
}

class ScreenFade : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::GameObject* object = MakeObject("ScreenFader");
    fader = object->AddComponent<ScreenFader>();
    canvas = MakeObject("cover", object->GetTransform());
    fader->canvas = canvas;
    fader->show_FB = MakeObject("show", object->GetTransform())->AddComponent<engine::Feedback>();
    fader->unshow_FB = MakeObject("unshow", object->GetTransform())->AddComponent<engine::Feedback>();
    // The fader is woken last, after its canvas and both feedbacks are in place, so that its start
    // finds them set.
    world().Wake(object);
  }
  ScreenFader* fader = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(ScreenFade, CoversTwiceAndUncoversWhenTheNextBoxShows) {
  fader->ShowScreenFade();
  // A second call while the screen is covered plays the cover feedback again and leaves the state
  // at Showing.
  fader->ShowScreenFade();
  EXPECT_EQ(fader->show_FB->PlayCount(), 2);
  EXPECT_EQ(fader->State(), ScreenFaderState::Showing);
  MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::Playing, MiniLevelType::RegularLevel);
  EXPECT_EQ(fader->State(), ScreenFaderState::Showing);
  // Playing leaves the cover on, and it is WaitingForInput that lifts it. Sent again below, it
  // finds the screen uncovered and must not replay the feedback.
  MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::WaitingForInput, MiniLevelType::RegularLevel);
  EXPECT_EQ(fader->State(), ScreenFaderState::UnShowing);
  EXPECT_EQ(fader->unshow_FB->PlayCount(), 1);
  MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::WaitingForInput, MiniLevelType::RegularLevel);
  EXPECT_EQ(fader->unshow_FB->PlayCount(), 1) << "an uncovered screen is not uncovered again";

  // With a delay the cover waits: at 0.4 seconds the state is still the old one, and at 0.6 the
  // 0.5 seconds have passed.
  fader->ShowScreenFade(0.5f);
  world().StepSeconds(0.4);
  EXPECT_EQ(fader->State(), ScreenFaderState::UnShowing);
  world().StepSeconds(0.2);
  EXPECT_EQ(fader->State(), ScreenFaderState::Showing);
}

TEST_F(ScreenFade, TheCoverCanvasFollowsTheDay) {
  GameManager::s_OnStateChanged_event.Invoke(GameState::DayCompleted);
  EXPECT_FALSE(canvas->ActiveSelf());
  GameManager::s_OnStateChanged_event.Invoke(GameState::NewDayLoaded);
  EXPECT_TRUE(canvas->ActiveSelf());
  // Covering the screen first makes the move to UnShowing a real change, brought about here by the
  // GamePlay state and not by a mini level.
  fader->ShowScreenFade();
  GameManager::s_OnStateChanged_event.Invoke(GameState::GamePlay);
  EXPECT_EQ(fader->State(), ScreenFaderState::UnShowing);
}

}  // namespace
