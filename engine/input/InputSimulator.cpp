/*
 * Feeds made-up finger and key events into a world's input system. Press, MoveTo and Release only
 * hand over the event, while taps and drags also step the world so that its code gets to see it.
 * The last point of each finger is remembered for its release.
 */
#include "engine/input/InputSimulator.h"

#include "engine/core/Assert.h"

namespace engine {

InputSimulator::InputSimulator(World& world) : world_(world) {}

void InputSimulator::Press(Vector2 point, int finger) {
  fingers_[finger] = point;
  System().TouchDown(finger, point);
}

void InputSimulator::MoveTo(Vector2 point, int finger) {
  fingers_[finger] = point;
  System().TouchMoved(finger, point);
}

// The finger lifts where it last was; one that was never pressed lifts at (0, 0).
void InputSimulator::Release(int finger) { System().TouchUp(finger, FingerPosition(finger)); }

void InputSimulator::Tap(Vector2 point) {
  Press(point);
  // Down and up need a step between them to fall in separate frames.
  world_.Step();
  Release();
  world_.Step();
}

void InputSimulator::KeyTap(KeyCode key) {
  KeyDown(key);
  world_.Step();
  KeyUp(key);
  world_.Step();
}

void InputSimulator::Drag(const std::vector<Vector2>& path, int frames) { DragFingers({path}, frames); }

void InputSimulator::DragFingers(const std::vector<std::vector<Vector2>>& paths, int frames) {
  ENGINE_ASSERT(frames >= 1, "a drag takes at least one frame of movement");
  for (std::size_t finger = 0; finger < paths.size(); ++finger) {
    ENGINE_ASSERT(!paths[finger].empty(), "a drag path needs at least one point");
    Press(paths[finger].front(), static_cast<int>(finger));
  }
  world_.Step();
  for (int frame = 1; frame <= frames; ++frame) {
    // Runs from 1 / frames to exactly 1, so the last move reaches the path's end. A drag takes
    // frames + 2 steps in all.
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    for (std::size_t finger = 0; finger < paths.size(); ++finger) {
      MoveTo(PointAlong(paths[finger], t), static_cast<int>(finger));
    }
    world_.Step();
  }
  for (std::size_t finger = 0; finger < paths.size(); ++finger) Release(static_cast<int>(finger));
  world_.Step();
}

Vector2 InputSimulator::FingerPosition(int finger) const {
  const auto found = fingers_.find(finger);
  return found == fingers_.end() ? Vector2(0.0f) : found->second;
}

Vector2 InputSimulator::PointAlong(const std::vector<Vector2>& path, float t) {
  if (path.empty()) return Vector2(0.0f);
  float total = 0.0f;
  for (std::size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
  if (total <= 0.0f) return path.back();
  // Measured by length, not by point count: on (0,0), (10,0), (10,30) with t = 0.5, 20 of 40
  // remain, the first segment uses 10, and the result is (10, 10).
  float remaining = Mathf::Clamp01(t) * total;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float segment = glm::length(path[i] - path[i - 1]);
    // Repeated points make segments of length 0, which must not be divided by.
    if (remaining <= segment && segment > 0.0f) {
      return path[i - 1] + (path[i] - path[i - 1]) * (remaining / segment);
    }
    remaining -= segment;
  }
  // Catches a remainder left over by rounding.
  return path.back();
}

}  // namespace engine
