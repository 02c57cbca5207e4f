/*
 * Checks the values that the joystick and the two-finger gesture component make out of simulated
 * touches. Both are read through other components' Update or right after a step, so the tests also
 * fix in which frame a value appears. The joystick compares the finger with the place where it was
 * pressed, while the gestures compare two fingers with where they were one frame earlier. Each
 * setup runs one step first and drops what it recorded, so the lists begin with the first
 * simulated touch.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchGestures.h"
#include "tests/support/WorldTest.h"

#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

class JoystickReader : public Behaviour {
 public:
  // Must be set before the first step, because Update uses it without a check.
  Joystick* joystick = nullptr;
  std::vector<Vector2> seen;

 protected:
  void Update() override { seen.push_back(joystick->Direction()); }
};

class JoystickValues : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    sim_ = std::make_unique<InputSimulator>(world());
    // The reader updates before the joystick does: it must still see this frame's press.
    reader_ = MakeObject("reader")->AddComponent<JoystickReader>();
    joystick_ = MakeObject("joystick")->AddComponent<Joystick>();
    joystick_->SetRadius(100);
    reader_->joystick = joystick_;
    world().Step();
    reader_->seen.clear();
  }
  std::unique_ptr<InputSimulator> sim_;
  JoystickReader* reader_ = nullptr;
  Joystick* joystick_ = nullptr;
};

TEST_F(JoystickValues, JoystickIsTheOffsetFromThePressOverTheRadiusClampedToOne) {
  sim_->Press({500, 500});
  world().Step();
  sim_->MoveTo({550, 475});
  world().Step();
  sim_->MoveTo({500, 800});
  world().Step();
  sim_->MoveTo({0, 500});
  world().Step();
  sim_->Release();
  world().Step();
  // With a radius of 100, an offset of (50, -25) reads (0.5, -0.25). The offsets of 300 px up and
  // 500 px left are cut to 1, and the release reads zero in its own frame.
  EXPECT_EQ(reader_->seen, (std::vector<Vector2>{{0, 0}, {0.5f, -0.25f}, {0, 1}, {-1, 0}, {0, 0}}));
  EXPECT_FALSE(joystick_->IsHeld());
}

TEST_F(JoystickValues, PressOutsideTheAreaOrWhileInactiveIsIgnored) {
  joystick_->SetArea({0, 0, 400, 400});
  sim_->Press({500, 500});
  world().Step();
  // A move of a full radius: had the press outside the area been taken, the joystick would now
  // read 1.
  sim_->MoveTo({600, 500});
  world().Step();
  EXPECT_FALSE(joystick_->IsHeld());
  EXPECT_EQ(joystick_->Horizontal(), 0.0f);
  sim_->Release();
  world().Step();

  sim_->Press({100, 100});
  world().Step();
  sim_->MoveTo({150, 100});
  world().Step();
  EXPECT_FLOAT_EQ(joystick_->Horizontal(), 0.5f);
  // The finger is still down here, so the zero that follows comes from switching the object off
  // and not from a release.
  joystick_->GetGameObject()->SetActive(false);
  world().Step();
  EXPECT_EQ(joystick_->Horizontal(), 0.0f);
}

using Gestures = WorldTest;

TEST_F(Gestures, PinchScaleAndTwistAreMeasuredFrameByFrame) {
  auto* gestures = MakeObject("gestures")->AddComponent<TouchGestures>();
  InputSimulator sim(world());
  world().Step();
  EXPECT_EQ(gestures->PinchScale(), 1.0f);

  sim.Press({400, 1000}, 0);
  sim.Press({600, 1000}, 1);
  world().Step();
  EXPECT_TRUE(gestures->IsTwoFingerGesture());
  EXPECT_FLOAT_EQ(gestures->PinchScale(), 1.0f);  // just landed: nothing to compare with
  EXPECT_FLOAT_EQ(gestures->TwistDegrees(), 0.0f);

  sim.MoveTo({300, 1000}, 0);  // spread 200 -> 400
  sim.MoveTo({700, 1000}, 1);
  world().Step();
  EXPECT_FLOAT_EQ(gestures->PinchScale(), 2.0f);
  EXPECT_NEAR(gestures->TwistDegrees(), 0.0f, 1e-4f);

  // The line from finger 0 to finger 1 pointed along +x and now points along +y, while the spread
  // stays 400. That makes 90 degrees of twist and a scale of 1.
  sim.MoveTo({500, 800}, 0);  // turn a quarter counter-clockwise about (500, 1000)
  sim.MoveTo({500, 1200}, 1);
  world().Step();
  EXPECT_NEAR(gestures->PinchScale(), 1.0f, 1e-5f);
  EXPECT_NEAR(gestures->TwistDegrees(), 90.0f, 1e-3f);

  world().Step();  // fingers still: no gesture this frame
  EXPECT_FLOAT_EQ(gestures->PinchScale(), 1.0f);
  EXPECT_FLOAT_EQ(gestures->TwistDegrees(), 0.0f);

  sim.MoveTo({500, 900}, 0);  // pinch 400 -> 300, while the component is switched off
  gestures->GetGameObject()->SetActive(false);
  world().Step();
  EXPECT_FLOAT_EQ(gestures->PinchScale(), 1.0f);
  gestures->GetGameObject()->SetActive(true);
  sim.MoveTo({500, 1000}, 0);
  world().Step();
  // The spread went from 400 to 300 while switched off and then to 200. The result is 200/300, not
  // 200/400, so the time spent inactive does not pile up into a jump.
  EXPECT_FLOAT_EQ(gestures->PinchScale(), 200.0f / 300.0f);
}

TEST_F(Gestures, TwoFingerDragDrivesAPinch) {
  auto* gestures = MakeObject("gestures")->AddComponent<TouchGestures>();
  InputSimulator sim(world());
  std::vector<float> scales;
  struct Sampler : Behaviour {
    TouchGestures* gestures;
    std::vector<float>* scales;
    void Update() override { scales->push_back(gestures->PinchScale()); }
  };
  auto* sampler = MakeObject("sampler")->AddComponent<Sampler>();
  sampler->gestures = gestures;
  sampler->scales = &scales;
  world().Step();
  scales.clear();
  // Two fingers close from 400 px apart to 200 over two frames.
  sim.DragFingers({{{300, 500}, {400, 500}}, {{700, 500}, {600, 500}}}, 2);
  // One frame for landing, two for moving and one for lifting. Each finger moves 50 px a frame, so
  // the spread goes 400, 300, 200.
  ASSERT_EQ(scales.size(), 4u);
  EXPECT_FLOAT_EQ(scales[0], 1.0f);
  EXPECT_FLOAT_EQ(scales[1], 300.0f / 400.0f);
  EXPECT_FLOAT_EQ(scales[2], 200.0f / 300.0f);
  EXPECT_FLOAT_EQ(scales[3], 1.0f);  // both fingers lifted
}

}  // namespace
