/*
 * Tests how a backend maps window pixels to screen points and passes injected pointer events to
 * InputSystem. A backend is created from settings and attached to the world, after which Screen
 * reports the size of the chosen device shape. Injected events are read back from InputSystem
 * after a world step. The mapping is checked against corners worked out by hand, and then against
 * the SDL backend for the same windows.
 */
#include "engine/backend/Backend.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldTest.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

class HeadlessBackendTest : public testing_support::WorldTest {};

TEST_F(HeadlessBackendTest, ForcedDeviceShapesReadAsPhoneOrTablet) {
  for (const char* device : {"phone", "tablet"}) {
    BackendSettings settings;
    settings.device = device;
    auto backend = CreateHeadlessBackend(settings);
    backend->Attach(world());
    ScreenShape shape;
    ASSERT_TRUE(DeviceScreenShape(device, shape));
    EXPECT_EQ(Screen::Width(), shape.width);
    EXPECT_EQ(Screen::Height(), shape.height);
    EXPECT_EQ(Screen::Dpi(), shape.dpi);
  }
  ScreenShape unused;
  EXPECT_FALSE(DeviceScreenShape("watch", unused));
}

TEST_F(HeadlessBackendTest, InjectedClicksPassThePointerFilterFirst) {
  BackendSettings screenSized;  // a window the default screen's size: its pixels are screen pixels
  screenSized.width = Screen::kDefaultWidth;
  screenSized.height = Screen::kDefaultHeight;
  auto backend = CreateHeadlessBackend(screenSized);
  backend->Attach(world());
  // The filter captures this by reference, so the test can change its answer halfway through.
  bool swallow = true;
  int seen = 0;
  backend->SetPointerFilter([&](Vector2, bool) {
    ++seen;
    return swallow;
  });
  InputSystem& input = world().GetSystem<InputSystem>();

  backend->InjectPointer(world(), {100, 200}, true);
  world().Step();
  EXPECT_FALSE(input.GetMouseButtonDown(0)) << "the filter kept the press";
  // The release is injected while the filter still swallows, so the press that follows starts from
  // a button that is up.
  backend->InjectPointer(world(), {100, 200}, false);
  world().Step();

  swallow = false;
  backend->InjectPointer(world(), {100, 200}, true);
  world().Step();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.MousePosition(), Vector2(100, Screen::Height() - 200)) << "window y runs down, screen y up";
  // Two presses and one release have been injected, and the filter is asked about each of them,
  // even those it swallows.
  EXPECT_EQ(seen, 3);

  // A scheduled drag moves the held pointer; moves are not the filter's business.
  backend->InjectPointerMove(world(), {150, 250});
  world().Step();
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.MousePosition(), Vector2(150, Screen::Height() - 250));
  EXPECT_EQ(seen, 3);
}

struct WindowCase {
  const char* device;
  int width, height;
};
// The phone's own 960-tall window, a tablet letterboxed into the default window (bars above and
// below), a phone in a wide window (bars left and right).
constexpr WindowCase kWindows[] = {{"phone", 432, 960}, {"tablet", 540, 960}, {"phone", 800, 600}};
// Not all of these fall on the game in every window: {0, 0} is on a bar in the tablet case, and
// {530, 900} is outside the 432-wide phone window. The two backends have to agree there as well.
constexpr Vector2 kWindowPixels[] = {{0, 0}, {216, 480}, {431, 959}, {100, 50}, {530, 900}};

BackendSettings SettingsFor(const WindowCase& window) {
  BackendSettings settings;
  settings.device = window.device;
  settings.width = window.width;
  settings.height = window.height;
  // The mapping depends on neither, so the tests avoid waiting for the display and opening a sound
  // device.
  settings.vsync = false;
  settings.audio = false;
  return settings;
}

TEST_F(HeadlessBackendTest, WindowPixelsFitTheScreenIntoTheWindowWithBarsWhereTheShapesDiffer) {
  struct Case {
    WindowCase window;
    Vector2 topLeftOfGame, bottomRightOfGame;  // window pixels
  };
  // The tablet picture is 540 wide and 864 tall, which leaves (960 - 864) / 2 = 48 pixels above
  // and below. The phone's 432 by 960 scaled to a height of 600 is 270 wide, with bars of (800 -
  // 270) / 2 = 265 on each side.
  const Case cases[] = {
      {kWindows[0], {0, 0}, {432, 960}},
      {kWindows[1], {0, 48}, {540, 912}},
      {kWindows[2], {265, 0}, {535, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window.device) + " in " + std::to_string(c.window.width) + "x" +
                 std::to_string(c.window.height));
    auto backend = CreateHeadlessBackend(SettingsFor(c.window));
    backend->Attach(world());
    const Vector2 top = backend->WindowToScreen(c.topLeftOfGame);
    const Vector2 bottom = backend->WindowToScreen(c.bottomRightOfGame);
    EXPECT_NEAR(top.x, 0, 0.5);
    // Window y runs down and screen y up, so the top of the picture maps to the full screen height
    // and its bottom to 0.
    EXPECT_NEAR(top.y, Screen::Height(), 0.5);
    EXPECT_NEAR(bottom.x, Screen::Width(), 0.5);
    EXPECT_NEAR(bottom.y, 0, 0.5);
  }
}

TEST_F(HeadlessBackendTest, AWindowPixelLandsOnTheSameScreenPointHeadlessAsInTheWindow) {
  // Without a display, SDL is told to use its offscreen driver. A driver that is already chosen is
  // left alone.
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (const WindowCase& window : kWindows) {
    SCOPED_TRACE(std::string(window.device) + " in " + std::to_string(window.width) + "x" +
                 std::to_string(window.height));
    std::string why;
    // The results are kept outside the block, because the SDL backend is detached and destroyed at
    // its end, before the headless one attaches to the same world.
    std::vector<Vector2> inWindow;
    {
      auto sdl = CreateSdlBackend(SettingsFor(window), why);
      if (!sdl) GTEST_SKIP() << "no OpenGL context here: " << why;
      sdl->Attach(world());
      for (const Vector2 pixel : kWindowPixels) inWindow.push_back(sdl->WindowToScreen(pixel));
      sdl->Detach(world());
    }
    auto headless = CreateHeadlessBackend(SettingsFor(window));
    headless->Attach(world());
    for (std::size_t i = 0; i < inWindow.size(); ++i) {
      const Vector2 there = headless->WindowToScreen(kWindowPixels[i]);
      EXPECT_NEAR(there.x, inWindow[i].x, 0.01) << "pixel " << i;
      EXPECT_NEAR(there.y, inWindow[i].y, 0.01) << "pixel " << i;
    }
  }
}

}  // namespace
