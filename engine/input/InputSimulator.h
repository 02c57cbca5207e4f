#pragma once
// Touches for tests and the autoplay bot. Press, MoveTo and Release report to the InputSystem
// the way a backend would: they show from the next World::Step on. Tap and Drag step the world
// themselves. Finger 0 is the primary pointer (mouse button 0 and MousePosition follow it).
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <map>
#include <vector>

namespace engine {

class InputSimulator {
 public:
  explicit InputSimulator(World& world = World::Current());

  void Press(Vector2 point, int finger = 0);
  void MoveTo(Vector2 point, int finger = 0);
  void Release(int finger = 0);  // where the finger last was
  void KeyDown(KeyCode key) { System().KeyDown(key); }
  void KeyUp(KeyCode key) { System().KeyUp(key); }

  // Press, one frame, release, one frame.
  void Tap(Vector2 point);
  void KeyTap(KeyCode key);
  // Presses at the path's first point and steps a frame; then moves along the path (evenly by
  // length) over `frames` frames, reaching its last point on the last one; releases and steps a
  // frame. frames + 2 steps in all.
  void Drag(const std::vector<Vector2>& path, int frames);
  // The same for several fingers at once: paths[i] is finger i's path (pinch and twist).
  void DragFingers(const std::vector<std::vector<Vector2>>& paths, int frames);

  Vector2 FingerPosition(int finger = 0) const;

  // The point a fraction t (0..1) of the way along a polyline, by length.
  static Vector2 PointAlong(const std::vector<Vector2>& path, float t);

 private:
  InputSystem& System() { return world_.GetSystem<InputSystem>(); }

  World& world_;
  std::map<int, Vector2> fingers_;  // last reported position of each finger
};

}  // namespace engine
