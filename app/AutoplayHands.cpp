/*
 * Turns the bot's touches into simulated input and lets the game run in between. Each gesture
 * presses, steps the world so that the game sees the press, releases, and steps once more so that
 * it sees the release. All of them pass time through Step, which logs one cost per frame, so the
 * length of that log is also the frame count.
 */
#include "app/AutoplayHands.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <chrono>

namespace app {

AutoplayHands::AutoplayHands(engine::World& world) : world_(world), input_(world) {}

void AutoplayHands::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    world_.Step();
    frameCosts_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
}

void AutoplayHands::Tap(engine::Vector2 point) {
  input_.Press(point);
  Step();
  input_.Release();
  Step();
}

namespace {

engine::Vector2 CentreOf(const engine::GameObject* object) {
  const engine::Rect rect = engine::FrameOf(object).ScreenRect();
  return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

}  // namespace

// Casts at the button's centre and accepts the button itself or a child of it, such as its label,
// as the topmost hit.
bool AutoplayHands::IsTappable(const engine::Button* button) {
  if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
  const engine::GameObject* object = button->GetGameObject();
  if (!object->GetComponent<engine::RectTransform>()) return false;
  // A covered button would not get the touch; a pop-up in front is dealt with first.
  const auto under = engine::EventSystem::Current().RaycastAll(CentreOf(object));
  if (under.empty()) return false;
  const engine::GameObject* top = under.front();
  return top == object || top->GetTransform()->IsChildOf(object->GetTransform());
}

bool AutoplayHands::TapButton(const engine::Button* button) {
  if (!IsTappable(button)) return false;
  Tap(CentreOf(button->GetGameObject()));
  return true;
}

// Three points at 2 frames each take 7 frames: 2 on each point and 1 after the release. An empty
// path touches nothing.
void AutoplayHands::Stroke(const std::vector<engine::Vector2>& path, int framesPerPoint,
                           const std::function<bool()>& done) {
  if (path.empty()) return;
  input_.Press(path.front());
  Step(framesPerPoint);
  // done is asked before each move, so the first point always gets its full rest.
  for (size_t i = 1; i < path.size() && !(done && done()); ++i) {
    input_.MoveTo(path[i]);
    Step(framesPerPoint);
  }
  input_.Release();
  Step();
}

void AutoplayHands::Hold(engine::Vector2 point, int frames) {
  input_.Press(point);
  Step(frames);
  input_.Release();
  Step();
}

}  // namespace app
