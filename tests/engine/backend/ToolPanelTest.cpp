// The developer's tool panel in a real window: drawn over the game's frame, it keeps the clicks
// that land on it from the game, and F1 opens and closes it.
#include "tests/engine/backend/RenderFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <imgui.h>

using namespace engine;

namespace backend_test {
namespace {

class ToolPanel : public RenderTest {
 protected:
  // The panel's one window (window pixels, origin top-left) is a button that fills it.
  static constexpr int kLeft = 20, kTop = 30, kSize = 120;

  void SetUp() override {
    RenderTest::SetUp();
    if (!backend_) return;
    MakeCamera({0, 0, -5}, {0, 0, 0}, Color(0.9f, 0.9f, 0.9f));
    backend_->SetToolPanel([this] {
      ImGui::SetNextWindowPos(ImVec2(kLeft, kTop));
      ImGui::SetNextWindowSize(ImVec2(kSize, kSize));
      ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
      if (ImGui::Button("tap", ImVec2(-FLT_MIN, -FLT_MIN))) ++buttonTaps;
      ImGui::End();
    });
  }
  void TearDown() override {
    if (backend_) {
      backend_->SetToolPanelOpen(false);
      backend_->SetToolPanel(nullptr);
    }
    RenderTest::TearDown();
  }
  // A press on one frame and its release on the next, as a player's click comes; whether the
  // game saw the press.
  bool ClickReachesGame(int x, int y) {
    InputSystem& input = world().GetSystem<InputSystem>();
    PushClick(x, y, true);
    backend_->PollEvents(world());
    Frame();
    const bool pressed = input.GetMouseButtonDown(0);
    PushClick(x, y, false);
    backend_->PollEvents(world());
    Frame();
    return pressed;
  }
  bool F1() {
    PushKey(SDLK_F1, true);
    PushKey(SDLK_F1, false);
    backend_->PollEvents(world());
    Frame();
    return backend_->IsToolPanelOpen();
  }

  int buttonTaps = 0;
};

TEST_F(ToolPanel, DrawsOverTheGameAndSwallowsTheClicksOnIt) {
  const FrameImage closed = Frame();
  backend_->SetToolPanelOpen(true);
  Frame();  // the panel's windows are placed on their first frame
  const FrameImage open = Frame();
  const float top = static_cast<float>(Screen::Height() - kTop - kSize);
  const Rect panel(kLeft, top, kSize, kSize);
  EXPECT_GT(DifferingPixels(closed, open, panel), kSize * kSize / 2) << "the panel covers the game";
  EXPECT_EQ(DifferingPixels(closed, open, Rect(kLeft + kSize + 10, top, 60, kSize)), 0) << "and nothing beside it";

  EXPECT_FALSE(ClickReachesGame(kLeft + kSize / 2, kTop + kSize / 2));
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_TRUE(ClickReachesGame(kLeft + kSize + 30, kTop + kSize / 2));
  EXPECT_EQ(buttonTaps, 1);
}

TEST_F(ToolPanel, F1OpensAndClosesItAndAClosedPanelTakesNothing) {
  EXPECT_TRUE(ClickReachesGame(kLeft + kSize / 2, kTop + kSize / 2));
  EXPECT_TRUE(F1());
  Frame();
  EXPECT_FALSE(ClickReachesGame(kLeft + kSize / 2, kTop + kSize / 2));
  EXPECT_FALSE(world().GetSystem<InputSystem>().GetKey(KeyCode::F1)) << "the panel's key is not the game's";
  EXPECT_FALSE(F1());
  EXPECT_TRUE(ClickReachesGame(kLeft + kSize / 2, kTop + kSize / 2));
  EXPECT_EQ(buttonTaps, 1);
}

}  // namespace
}  // namespace backend_test
