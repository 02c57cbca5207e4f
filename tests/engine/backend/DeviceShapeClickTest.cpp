// A click lands on what the window shows there, also when a forced device shape is letterboxed
// into a window of another shape: clicks for scripted runs are read off screenshots, and the
// player's mouse goes through the same mapping.
#include "tests/engine/backend/RenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

using namespace engine;

namespace backend_test {
namespace {

struct Desktop {
  static constexpr const char* kDevice = "";
};
struct Phone {
  static constexpr const char* kDevice = "phone";
};
struct Tablet {
  static constexpr const char* kDevice = "tablet";
};

template <class Shape>
class DeviceShapeClicks : public RenderTest {
 public:
  static void SetUpTestSuite() { OpenWindow(Shape::kDevice); }
};

using Shapes = ::testing::Types<Desktop, Phone, Tablet>;
class ShapeNames {
 public:
  template <class Shape>
  static std::string GetName(int) {
    return *Shape::kDevice ? Shape::kDevice : "desktop";
  }
};
TYPED_TEST_SUITE(DeviceShapeClicks, Shapes, ShapeNames);

constexpr Color kButtonColour(0.1f, 0.3f, 0.9f);

class ClickCounter : public Behaviour {
 public:
  int clicks = 0;

 protected:
  void OnEnable() override {
    button_ = GetComponent<Button>();
    button_->onClick.Add(this, &ClickCounter::Heard);
  }
  void OnDisable() override { button_->onClick.Remove(this, &ClickCounter::Heard); }

 private:
  void Heard() { ++clicks; }
  Button* button_ = nullptr;
};

bool IsButton(const FrameImage& image, int x, int row) {
  const std::uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + x) * 4];
  return p[2] > 180 && p[0] < 80;
}

// The middle of the button's pixels in a window picture (origin top-left); false when none show.
bool DrawnCentre(const FrameImage& image, int& x, int& y) {
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      if (!IsButton(image, column, row)) continue;
      left = std::min(left, column);
      right = std::max(right, column);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  x = (left + right) / 2;
  y = (top + bottom) / 2;
  return right >= 0;
}

TYPED_TEST(DeviceShapeClicks, AClickAtTheButtonsDrawnCentrePressesItInEveryWindowShape) {
  // Small against the bars (a bar's width off and the click misses) and off the middle (a wrong
  // scale misses too).
  Canvas* canvas = this->MakeCanvas();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  GameObject* object = this->Place("Button", canvas->GetTransform(), {0.62f * w, 0.25f * h, 0.1f * w, 0.05f * h});
  object->AddComponent<Image>()->SetColor(kButtonColour);
  object->AddComponent<Button>();
  auto* counter = object->AddComponent<ClickCounter>();
  this->world().Wake(object);
  int& clicks = counter->clicks;

  struct WindowSize {
    int width, height;
  };
  // The opening size, then wider and taller than every forced shape, then landscape.
  const WindowSize sizes[] = {{RenderTest::kWidth, RenderTest::kHeight}, {400, 480}, {270, 640}, {640, 270}};
  for (const WindowSize& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.width, size.height);
    this->backend_->PollEvents(this->world());
    const FrameImage image = this->Frame();
    ASSERT_EQ(image.width, size.width) << "a screenshot is the whole window";
    ASSERT_EQ(image.height, size.height);
    int x = 0, y = 0;
    ASSERT_TRUE(DrawnCentre(image, x, y));

    const int before = clicks;
    PushClick(x, y, true);
    this->backend_->PollEvents(this->world());
    this->world().Step();
    PushClick(x, y, false);
    this->backend_->PollEvents(this->world());
    this->world().Step();
    EXPECT_EQ(clicks, before + 1) << "clicked at window pixel " << x << "," << y;
  }
}

class WideWindow : public RenderTest {
 protected:
  void TearDown() override {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), kWidth, kHeight);
    if (backend_) backend_->PollEvents(world());
    RenderTest::TearDown();
  }
};

TEST_F(WideWindow, APortraitScreenIsPillarboxedAndPressesOnTheBarsReachNobody) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 270);
  backend_->PollEvents(world());
  // As tall as the window, at the widest proportions the layout is made for.
  EXPECT_EQ(Screen::Height(), 270);
  EXPECT_EQ(Screen::Width(), 169);
  InputSystem& input = world().GetSystem<InputSystem>();
  const auto pressAndRelease = [&](int pressX, int releaseX) {
    PushClick(pressX, 100, true);
    backend_->PollEvents(world());
    world().Step();
    const bool down = input.GetMouseButtonDown(0);
    PushClick(releaseX, 100, false);
    backend_->PollEvents(world());
    world().Step();
    return std::pair{down, input.GetMouseButtonUp(0)};
  };
  EXPECT_EQ(pressAndRelease(20, 20), std::pair(false, false)) << "left bar";
  EXPECT_EQ(pressAndRelease(620, 320), std::pair(false, false)) << "right bar, released on the screen";
  EXPECT_EQ(pressAndRelease(320, 620), std::pair(true, true)) << "a drag off the screen still ends";
}

}  // namespace
}  // namespace backend_test
