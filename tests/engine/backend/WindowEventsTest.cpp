// The window's events as the game sees them: pushed into SDL's queue, read by the backend.
#include "tests/engine/backend/RenderFixture.h"

#include "engine/backend/sdl/SdlBackend.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

#include <SDL.h>

using namespace engine;

namespace backend_test {
namespace {

class PauseProbe : public Behaviour {
 public:
  std::vector<bool> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  // SDL drops window events that name no window of its own.
  event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&event);
}

class WindowEvents : public RenderTest {};

TEST_F(WindowEvents, FocusLossAndMinimisingPauseTheGameOnceAndRestoringResumesIt) {
  GameObject* object = MakeObject("Probe");
  auto* probe = object->AddComponent<PauseProbe>();
  // Only enabled behaviours hear the pause, and a new object is enabled when it wakes.
  world().Wake(object);
  backend_->PollEvents(world());  // whatever the window reported when it opened
  probe->heard.clear();

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(backend_->PollEvents(world()));
  EXPECT_EQ(probe->heard, std::vector<bool>{true});
  EXPECT_TRUE(backend_->IsSuspended());

  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  backend_->PollEvents(world());
  EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(backend_->IsSuspended());
}

TEST_F(WindowEvents, EscapeIsTheBackKeyAndTheMouseIsThePrimaryFinger) {
  InputSystem& input = world().GetSystem<InputSystem>();
  PushKey(SDLK_ESCAPE, true);
  PushClick(30, 40, true);
  backend_->PollEvents(world());
  world().Step();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.MousePosition(), Vector2(30, Screen::Height() - 40));

  PushKey(SDLK_ESCAPE, false);
  PushClick(30, 40, false);
  backend_->PollEvents(world());
  world().Step();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(WindowEvents, F11TogglesFullscreenAndBackToTheWindowsSize) {
  auto& window = dynamic_cast<sdl::SdlBackend&>(*backend_);
  ASSERT_FALSE(window.IsFullscreen());
  PushKey(SDLK_F11, true);
  PushKey(SDLK_F11, false);
  backend_->PollEvents(world());
  EXPECT_TRUE(window.IsFullscreen());

  PushKey(SDLK_F11, true);
  PushKey(SDLK_F11, false);
  backend_->PollEvents(world());
  EXPECT_FALSE(window.IsFullscreen());
  EXPECT_EQ(Screen::Width(), kWidth);
  EXPECT_EQ(Screen::Height(), kHeight);
}

TEST_F(WindowEvents, ClosingTheWindowEndsThePlayerLoop) {
  EXPECT_TRUE(backend_->PollEvents(world()));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(backend_->PollEvents(world()));
}

TEST_F(WindowEvents, TheScreenIsTheWindowsDrawableAtPhoneDensity) {
  EXPECT_EQ(Screen::Width(), kWidth);
  EXPECT_EQ(Screen::Height(), kHeight);
  // A default 540 x 960 window must read as a phone (diagonal at most 6.5 inches).
  const float diagonal = std::hypot(540.0f, 960.0f) / Screen::Dpi();
  EXPECT_LE(diagonal, 6.5f);
}

}  // namespace
}  // namespace backend_test
