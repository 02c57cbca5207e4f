/*
 * Feeds pointer, key and touch reports to the input system between frames and checks what the
 * static Input queries answer. A report made before a step shows in that step, and at most one
 * press and one release of a button show per frame; what does not fit waits for the next. Run
 * plays a list of reports, one entry a frame, and collects a short string of edges after each
 * step, so a whole sequence is compared as one list. The drag and tap tests use a recording
 * component instead, because those simulator calls step the world themselves.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

// "d" down this frame, "h" held, "u" up this frame, "-" none.
std::string PointerEdges() {
  // The letters are added in a fixed order, so a press reads "dh", and a press with its release in
  // one frame reads "du", being no longer held.
  std::string s;
  if (Input::GetMouseButtonDown(0)) s += "d";
  if (Input::GetMouseButton(0)) s += "h";
  if (Input::GetMouseButtonUp(0)) s += "u";
  return s.empty() ? "-" : s;
}

std::string KeyEdges(KeyCode key) {
  std::string s;
  if (Input::GetKeyDown(key)) s += "d";
  if (Input::GetKey(key)) s += "h";
  if (Input::GetKeyUp(key)) s += "u";
  return s.empty() ? "-" : s;
}

class InputFrames : public WorldTest {
 protected:
  // Steps once per entry; before each step runs that entry's reports.
  std::vector<std::string> Run(const std::vector<std::function<void()>>& frames,
                               const std::function<std::string()>& read) {
    std::vector<std::string> seen;
    for (const auto& reports : frames) {
      // A nullptr entry is a frame without reports; calling an empty std::function would throw.
      if (reports) reports();
      world().Step();
      seen.push_back(read());
    }
    return seen;
  }
  InputSimulator& sim() { return *sim_; }
  void SetUp() override {
    WorldTest::SetUp();
    sim_ = std::make_unique<InputSimulator>(world());
  }
  // Held by pointer because the simulator needs the world, which is there only once the base SetUp
  // has run.
  std::unique_ptr<InputSimulator> sim_;
};

using Seen = std::vector<std::string>;

TEST_F(InputFrames, PointerDownHeldUpOverFrames) {
  const Vector2 p{100, 200};
  EXPECT_EQ(Run({[&] { sim().Press(p); }, nullptr, nullptr, [&] { sim().Release(); }, nullptr},
                PointerEdges),
            (Seen{"dh", "h", "h", "u", "-"}));
  EXPECT_EQ(Input::MousePosition(), p);
}

TEST_F(InputFrames, PressAndReleaseInOneFrameShowBothEdgesOnce) {
  const Vector2 p{10, 10};
  EXPECT_EQ(Run({[&] { sim().Press(p); sim().Release(); }, nullptr}, PointerEdges),
            (Seen{"du", "-"}));
}

TEST_F(InputFrames, APressThatFollowsAReleaseInOneFrameShowsTheNextFrameWhereItWasMade) {
  auto& system = world().GetSystem<InputSystem>();
  std::vector<Vector2> at;
  auto read = [&] {
    at.push_back(Input::MousePosition());
    return PointerEdges();
  };
  // Frame 2 gets a release at x = 10 and a press at x = 90. It shows only the release, still at
  // 10; the press and its position come together in frame 3, so a click is never read at the wrong
  // place.
  EXPECT_EQ(Run({[&] { system.PointerDown(0, {10, 10}); }, [&] {
                   system.PointerUp(0, {10, 10});
                   system.PointerDown(0, {90, 10});
                 },
                 nullptr, [&] { system.PointerUp(0, {90, 10}); }},
                read),
            (Seen{"dh", "u", "dh", "u"}));
  EXPECT_EQ(at, (std::vector<Vector2>{{10, 10}, {10, 10}, {90, 10}, {90, 10}}));
}

TEST_F(InputFrames, ASecondTapInTheSameFrameWaitsForTheNextFrame) {
  const Vector2 p{10, 10};
  // Four reports arrive before one step. The first press and release fill frame 1 as "du" and the
  // second pair moves to frame 2 unchanged, so neither tap is lost.
  EXPECT_EQ(Run({[&] {
                   for (int i = 0; i < 2; ++i) {
                     sim().Press(p);
                     sim().Release();
                   }
                 },
                 nullptr, nullptr},
                PointerEdges),
            (Seen{"du", "du", "-"}));
}

TEST_F(InputFrames, KeysHaveTheSameEdgesAsThePointer) {
  // Each string joins two keys, Escape first and then Space: "dh-" is Escape going down while
  // Space stays untouched.
  EXPECT_EQ(Run({[&] { sim().KeyDown(KeyCode::Escape); }, nullptr,
                 [&] { sim().KeyUp(KeyCode::Escape); }, nullptr},
                [] { return KeyEdges(KeyCode::Escape) + KeyEdges(KeyCode::Space); }),
            (Seen{"dh-", "h-", "u-", "--"}));
}

TEST_F(InputFrames, MouseXIsPixelsMovedThisFrameTimesTheAxisScale) {
  std::vector<float> axis;
  auto read = [&] {
    axis.push_back(Input::GetAxis("Mouse X"));
    return std::to_string(Input::GetAxis("Mouse Y"));
  };
  // Landing far from the last position is not motion; moving 50 px right and 20 px down is.
  Run({[&] { sim().Press({900, 900}); }, [&] { sim().MoveTo({950, 880}); }, nullptr,
       [&] { sim().MoveTo({940, 880}); }},
      read);
  // The 50 px move reads 5 and the 10 px move back reads -1, a scale of 0.1. The frame without a
  // report reads 0, so motion does not carry over.
  EXPECT_EQ(axis, (std::vector<float>{0.0f, 5.0f, 0.0f, -1.0f}));
  sim().MoveTo({940, 860});
  world().Step();
  // From y = 880 to 860 is -20 px: y grows upwards, so moving down is negative.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -20.0f * InputSystem::kMouseAxisScale);
}

TEST_F(InputFrames, UnknownAxisReadsZeroAndIsReportedOnce) {
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Horizontal Scroll"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal Scroll"), 0.0f);
  EXPECT_EQ(log.Count("Horizontal Scroll"), 1);
}

TEST_F(InputFrames, SecondFingerIsATouchButNotThePointer) {
  // The first finger gets a frame of its own, so that it is past Began and reads Stationary when
  // the second one lands.
  sim().Press({100, 100}, 0);
  world().Step();
  sim().Press({500, 500}, 1);
  // A move in the landing frame does not turn the phase into Moved; the touch stays Began but
  // already has the newer position.
  sim().MoveTo({520, 500}, 1);
  world().Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(520, 500));
  EXPECT_EQ(Input::MousePosition(), Vector2(100, 100));

  // The primary lifts: the pointer goes up; the other finger stays a touch without taking over.
  sim().Release(0);
  sim().MoveTo({560, 500}, 1);
  world().Step();
  EXPECT_EQ(PointerEdges(), "u");
  // A lifted finger still counts as a touch in the frame where it ends and is gone one frame
  // later.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // Measured from the last frame's position: 560 - 520 = 40.
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(40, 0));
  world().Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(PointerEdges(), "-");
}

TEST_F(InputFrames, ReleaseAllLetsGoOfEverythingHeld) {
  auto& system = world().GetSystem<InputSystem>();
  system.PointerDown(1, {5, 5});
  system.KeyDown(KeyCode::A);
  // This finger is the only one down, so it drives mouse button 0 although its id is 3.
  sim().Press({50, 50}, 3);
  world().Step();
  system.ReleaseAll();
  world().Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// What a component sees of the pointer each frame.
class PointerRecorder : public Behaviour {
 public:
  std::vector<std::string> frames;

 protected:
  void Update() override {
    const Vector2 p = Input::MousePosition();
    frames.push_back(PointerEdges() + "@" + std::to_string(static_cast<int>(p.x)) + "," +
                     std::to_string(static_cast<int>(p.y)));
  }
};

TEST_F(InputFrames, DragMovesEvenlyAlongThePathThenReleases) {
  auto* recorder = MakeObject("recorder")->AddComponent<PointerRecorder>();
  world().Step();
  // The first step already recorded a frame; clearing leaves only those of the gesture. The tap
  // test does the same.
  recorder->frames.clear();
  // 300 px of path over 3 frames: 100 px a frame, round the corner.
  sim().Drag({{0, 0}, {200, 0}, {200, 100}}, 3);
  // Three frames of movement give five entries: the press at the start comes before them and the
  // release at the end has a frame of its own.
  EXPECT_EQ(recorder->frames,
            (Seen{"dh@0,0", "h@100,0", "h@200,0", "h@200,100", "u@200,100"}));
}

TEST_F(InputFrames, TapIsADownFrameThenAnUpFrame) {
  auto* recorder = MakeObject("recorder")->AddComponent<PointerRecorder>();
  world().Step();
  recorder->frames.clear();
  sim().Tap({30, 40});
  EXPECT_EQ(recorder->frames, (Seen{"dh@30,40", "u@30,40"}));
}

}  // namespace
