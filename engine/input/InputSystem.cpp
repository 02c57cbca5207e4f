/*
 * Turns queued input reports into one frame's picture of the mouse, keys and fingers. The report
 * methods only append to queue_; BeginFrame clears the previous frame's edges, then passes reports
 * to Apply in arrival order until one answers Wait, which stays queued with those behind it.
 * Buttons and keys share the Edges rules, while ApplyTouch maintains the finger list and mirrors
 * the primary finger onto mouse button 0. Deltas come last, measured from positions saved before
 * any report was applied.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Assert.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void InputSystem::PointerMoved(Vector2 position) { queue_.push_back({Kind::MouseMove, 0, position}); }
void InputSystem::PointerDown(int button, Vector2 position) {
  queue_.push_back({Kind::MouseDown, button, position});
}
void InputSystem::PointerUp(int button, Vector2 position) {
  queue_.push_back({Kind::MouseUp, button, position});
}
void InputSystem::TouchDown(int fingerId, Vector2 position) {
  queue_.push_back({Kind::TouchDown, fingerId, position});
}
void InputSystem::TouchMoved(int fingerId, Vector2 position) {
  queue_.push_back({Kind::TouchMove, fingerId, position});
}
void InputSystem::TouchUp(int fingerId, Vector2 position) {
  queue_.push_back({Kind::TouchUp, fingerId, position});
}
// Index checks the key here, at the call, because Apply later uses report.id on keys_ with no
// check of its own. Mouse buttons are checked in Apply instead.
void InputSystem::KeyDown(KeyCode key) { queue_.push_back({Kind::KeyDown, Index(key)}); }
void InputSystem::KeyUp(KeyCode key) { queue_.push_back({Kind::KeyUp, Index(key)}); }
void InputSystem::ReleaseAll() { queue_.push_back({Kind::ReleaseAll}); }

void InputSystem::BeginFrame() {
  for (Edges& edges : mouse_) edges.down = edges.up = false;
  for (Edges& edges : keys_) edges.down = edges.up = false;
  // A lifted finger stays listed for one frame so readers can see it end. It must go before the
  // queue is read, or a waiting TouchDown with the same id would keep waiting.
  std::erase_if(fingers_, [](const Finger& f) { return f.touch.phase == TouchPhase::Ended; });
  for (Finger& finger : fingers_) {
    finger.touch.phase = TouchPhase::Stationary;
    finger.frameStart = finger.touch.position;
  }
  mouseFrameStart_ = mousePosition_;

  // A skipped report counts as applied and is dropped; only Wait stops the loop. With down, up,
  // down queued for one key, the first two apply now (applied is 2) and the last down opens the
  // next frame.
  std::size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied]) != Outcome::Wait) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

  mouseDelta_ = mousePosition_ - mouseFrameStart_;
  for (Finger& finger : fingers_) {
    finger.touch.deltaPosition = finger.touch.position - finger.frameStart;
    // Only Stationary turns into Moved, so a finger that landed or lifted this frame keeps Began
    // or Ended even if it also moved. One that moved and came back has a zero delta and stays
    // Stationary.
    if (finger.touch.phase == TouchPhase::Stationary && finger.touch.deltaPosition != Vector2(0.0f)) {
      finger.touch.phase = TouchPhase::Moved;
    }
  }
}

InputSystem::Outcome InputSystem::Apply(const Report& report) {
  switch (report.kind) {
    case Kind::MouseMove:
      mousePosition_ = report.position;
      return Outcome::Take;
    case Kind::MouseDown:
    case Kind::MouseUp: {
      // Skip, not Wait: a button that is never valid would otherwise block the queue for good.
      if (!Valid(report.id)) return Outcome::Skip;
      Edges& edges = mouse_[report.id];
      const Outcome outcome =
          report.kind == Kind::MouseDown ? PressEdges(edges) : ReleaseEdges(edges);
      // A waiting report will be applied again next frame, so it must not move the pointer yet. A
      // skipped one still does.
      if (outcome != Outcome::Wait) mousePosition_ = report.position;
      return outcome;
    }
    case Kind::KeyDown:
      return PressEdges(keys_[report.id]);
    case Kind::KeyUp:
      return ReleaseEdges(keys_[report.id]);
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
      return ApplyTouch(report);
    case Kind::ReleaseAll:
      return ReleaseEverything();
  }
  return Outcome::Skip;
}

InputSystem::Outcome InputSystem::ApplyTouch(const Report& report) {
  Finger* finger = FindFinger(report.id);
  // FindFinger also returns a finger lifted this frame, so there are three cases: no entry, an
  // ended entry, and one that is down.
  const bool down = finger && finger->touch.phase != TouchPhase::Ended;
  const bool primary = down && report.id == primaryFinger_;
  switch (report.kind) {
    case Kind::TouchDown: {
      if (down) return Outcome::Skip;
      if (finger) return Outcome::Wait;  // lifted this frame; the new touch shows next frame
      const bool becomesPrimary = !AnyFingerDown();
      // Asked before anything changes, since a retried report would otherwise add the finger
      // twice. It waits, for example, when the primary finger lifted this frame and another lands.
      // If the mouse already holds button 0 the answer is Skip, and the finger still becomes
      // primary without a new down edge.
      if (becomesPrimary && PressOutcome(mouse_[0]) == Outcome::Wait) return Outcome::Wait;
      fingers_.push_back({Touch{report.id, report.position, Vector2(0.0f), TouchPhase::Began},
                          report.position});
      if (becomesPrimary) {
        primaryFinger_ = report.id;
        PressEdges(mouse_[0]);
        // Landing somewhere is not motion: "Mouse X" counts from where the finger came down.
        mousePosition_ = mouseFrameStart_ = report.position;
      }
      return Outcome::Take;
    }
    case Kind::TouchMove:
      if (!down) return Outcome::Skip;
      finger->touch.position = report.position;
      if (primary) mousePosition_ = report.position;
      return Outcome::Take;
    case Kind::TouchUp:
      if (!down) return Outcome::Skip;
      // As with landing, button 0 is consulted before the finger is altered.
      if (primary && ReleaseOutcome(mouse_[0]) == Outcome::Wait) return Outcome::Wait;
      finger->touch.position = report.position;
      finger->touch.phase = TouchPhase::Ended;
      if (primary) {
        ReleaseEdges(mouse_[0]);
        mousePosition_ = report.position;
        // Fingers still on the screen are not promoted; the next primary is one that lands when no
        // other is down.
        primaryFinger_ = -1;
      }
      return Outcome::Take;
    default:
      return Outcome::Skip;
  }
}

InputSystem::Outcome InputSystem::ReleaseEverything() {
  // Partly applied releases are not repeated when the rest waits: a released button skips.
  Outcome result = Outcome::Take;
  auto note = [&result](Outcome outcome) {
    if (outcome == Outcome::Wait) result = Outcome::Wait;
  };
  std::vector<Report> lifts;
  for (const Finger& finger : fingers_) {
    if (finger.touch.phase != TouchPhase::Ended) {
      // Each finger lifts at its current position, so a forced release adds no movement.
      lifts.push_back({Kind::TouchUp, finger.touch.fingerId, finger.touch.position});
    }
  }
  for (const Report& lift : lifts) note(ApplyTouch(lift));
  // Lifting the primary finger has already released button 0, so that button simply skips here.
  for (Edges& edges : mouse_) note(ReleaseEdges(edges));
  for (Edges& edges : keys_) note(ReleaseEdges(edges));
  return result;
}

// A press after this frame's release shows next frame, so a frame's down edge always comes
// before its up edge and the release keeps the position it was made at.
InputSystem::Outcome InputSystem::PressOutcome(const Edges& edges) {
  if (edges.held) return Outcome::Skip;
  // After a press and release in one frame, held is false but both edges are set, so a further
  // press has to wait.
  return edges.down || edges.up ? Outcome::Wait : Outcome::Take;
}

InputSystem::Outcome InputSystem::ReleaseOutcome(const Edges& edges) {
  // Releasing something not held is dropped, so a key-up arriving after ReleaseAll makes no second
  // up edge.
  if (!edges.held) return Outcome::Skip;
  return edges.up ? Outcome::Wait : Outcome::Take;
}

InputSystem::Outcome InputSystem::PressEdges(Edges& edges) {
  const Outcome outcome = PressOutcome(edges);
  if (outcome == Outcome::Take) edges.down = edges.held = true;
  return outcome;
}

InputSystem::Outcome InputSystem::ReleaseEdges(Edges& edges) {
  const Outcome outcome = ReleaseOutcome(edges);
  if (outcome == Outcome::Take) {
    edges.up = true;
    edges.held = false;
  }
  return outcome;
}

InputSystem::Finger* InputSystem::FindFinger(int fingerId) {
  for (Finger& finger : fingers_) {
    // Ids are unique in the list, because TouchDown adds none while an entry with that id exists.
    if (finger.touch.fingerId == fingerId) return &finger;
  }
  return nullptr;
}

bool InputSystem::AnyFingerDown() const {
  return std::any_of(fingers_.begin(), fingers_.end(),
                     [](const Finger& f) { return f.touch.phase != TouchPhase::Ended; });
}

int InputSystem::Index(KeyCode key) {
  const int index = static_cast<int>(key);
  ENGINE_ASSERT(index >= 0 && index < static_cast<int>(KeyCode::Count), "not a key code");
  return index;
}

float InputSystem::GetAxis(std::string_view name) {
  if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
  if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
  if (std::find(unknownAxes_.begin(), unknownAxes_.end(), name) == unknownAxes_.end()) {
    unknownAxes_.emplace_back(name);
    Log::Error("Input axis '{}' is not set up; it reads 0", name);
  }
  return 0.0f;
}

// The reference points into fingers_, which BeginFrame changes, so copy the Touch to keep it past
// this frame.
const Touch& InputSystem::GetTouch(int index) const {
  ENGINE_ASSERT(index >= 0 && index < TouchCount(), "touch index out of range");
  return fingers_[static_cast<std::size_t>(index)].touch;
}

}  // namespace engine
