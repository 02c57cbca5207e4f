#include "engine/backend/Backend.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldTest.h"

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
  auto backend = CreateHeadlessBackend({});
  backend->Attach(world());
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
  backend->InjectPointer(world(), {100, 200}, false);
  world().Step();

  swallow = false;
  backend->InjectPointer(world(), {100, 200}, true);
  world().Step();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.MousePosition(), Vector2(100, Screen::Height() - 200)) << "window y runs down, screen y up";
  EXPECT_EQ(seen, 3);

  // A scheduled drag moves the held pointer; moves are not the filter's business.
  backend->InjectPointerMove(world(), {150, 250});
  world().Step();
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.MousePosition(), Vector2(150, Screen::Height() - 250));
  EXPECT_EQ(seen, 3);
}

}  // namespace
