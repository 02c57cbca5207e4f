// The monkey once more with the game drawn: the real OpenGL backend renders every frame
// (offscreen when there is no display), so what only breaks while drawing shows up too.
#include "content/GameScenes.h"
#include "engine/backend/Backend.h"
#include "tests/scenario/Monkey.h"
#include "tests/support/GameTest.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#if BENTO_WITH_WINDOW

namespace {

using testing_support::Monkey;
using testing_support::MonkeyReport;

// Far fewer frames than the headless run of 15000, since here each one is also drawn. The fixed
// seed repeats the same sequence of random draws.
constexpr std::int64_t kWindowFrames = 500;
constexpr std::uint32_t kWindowSeed = 2;

class MonkeyInAWindow : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // SDL reads this variable when its video starts, so it must be set before the backend is
    // created. A display or driver already chosen in the environment is left alone.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::BackendSettings settings;
    settings.width = 180;
    settings.height = 320;
    // Without vsync the frames need not wait for a display's refresh.
    settings.vsync = false;
    settings.audio = false;
    std::string why;
    backend_ = engine::CreateSdlBackend(settings, why);
    // Skipping returns from SetUp and the test body does not run, but TearDown still does, which
    // is why it checks backend_ for null.
    if (!backend_) GTEST_SKIP() << "no OpenGL context here: " << why;
    backend_->Attach(world());
    content::BootGame();
  }
  void TearDown() override {
    // Detached while the world is still there, before the base class tears down what it set up.
    if (backend_) backend_->Detach(world());
    GameTest::TearDown();
  }

  std::unique_ptr<engine::Backend> backend_;
};

TEST_F(MonkeyInAWindow, KeepsEveryInvariantWhileTheGameIsDrawn) {
  Monkey monkey(world(), kWindowSeed);
  const MonkeyReport report = monkey.Run(kWindowFrames);
  std::printf("monkey in a window, seed %u: %lld frames, %d button taps, %d drags, %d boxes, %d ads\n", kWindowSeed,
              static_cast<long long>(report.frames), report.buttonTaps, report.drags, report.boxesPaid,
              report.adsShown);
  EXPECT_EQ(report.fault, "");
  EXPECT_GE(report.frames, kWindowFrames) << "the run ended early";
  EXPECT_GT(report.buttonTaps, 0);
  // Guards against a run that passes its checks without having drawn any interface.
  EXPECT_GT(backend_->LastFrameStats().uiItems, 0) << "nothing was drawn";
}

}  // namespace

#endif
