#pragma once
// The pointer, touches and keys as the current frame sees them. The backend (or an
// InputSimulator) reports what happened between frames; the reports queue up and are applied at
// the start of the next frame, so every component sees the same state for the whole frame.
//
// Frame edges: each button, key or finger takes at most one press and one release per frame, in
// that order. A press and its release that arrive within one frame both show in that frame (down
// and up true, held false), and a reader takes the press first. A press that follows a release,
// or a second press or release of the same thing, waits for the next frame (and the reports
// after it with it), so no edge is ever lost and a release keeps the position it was made at.
//
// The primary finger (the first one down while no other is) also drives mouse button 0 and the
// mouse position, the way a phone build of a mouse-driven game behaves.
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputSystem : public WorldSystem {
 public:
  static constexpr int kMouseButtons = 3;  // left, right, middle
  // "Mouse X" / "Mouse Y" report pixels moved this frame times this factor, the usual mouse
  // sensitivity of a stock input setup.
  static constexpr float kMouseAxisScale = 0.1f;

  // --- fed by the backend, applied at the next BeginFrame ------------------------------------
  void PointerMoved(Vector2 position);
  void PointerDown(int button, Vector2 position);
  void PointerUp(int button, Vector2 position);
  void TouchDown(int fingerId, Vector2 position);
  void TouchMoved(int fingerId, Vector2 position);
  void TouchUp(int fingerId, Vector2 position);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // The window lost focus: everything held is released, so nothing stays stuck down.
  void ReleaseAll();

  void BeginFrame() override;

  // --- this frame ------------------------------------------------------------------------------
  bool GetMouseButtonDown(int button) const { return Valid(button) && mouse_[button].down; }
  bool GetMouseButton(int button) const { return Valid(button) && mouse_[button].held; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && mouse_[button].up; }
  Vector2 MousePosition() const { return mousePosition_; }
  Vector2 MouseDelta() const { return mouseDelta_; }  // pixels moved this frame
  bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
  bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
  bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
  // "Mouse X", "Mouse Y"; an unknown name logs an error once and reads 0.
  float GetAxis(std::string_view name);
  // Fingers down this frame, and those lifted this frame (phase Ended), in the order they landed.
  int TouchCount() const { return static_cast<int>(fingers_.size()); }
  const Touch& GetTouch(int index) const;

 private:
  struct Edges {
    bool down = false, held = false, up = false;
  };
  enum class Kind {
    MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, ReleaseAll
  };
  struct Report {
    Kind kind;
    int id = 0;  // mouse button, finger id or key index
    Vector2 position{0.0f};
  };
  // What a report does to a button that may already have changed this frame.
  enum class Outcome { Take, Skip, Wait };
  struct Finger {
    Touch touch;
    Vector2 frameStart{0.0f};  // where it was when the frame began (or where it landed)
  };

  static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }
  static int Index(KeyCode key);
  // Wait when the report would make a second edge of its kind this frame.
  Outcome Apply(const Report& report);
  Outcome ApplyTouch(const Report& report);
  Outcome ReleaseEverything();
  static Outcome PressOutcome(const Edges& edges);
  static Outcome ReleaseOutcome(const Edges& edges);
  static Outcome PressEdges(Edges& edges);
  static Outcome ReleaseEdges(Edges& edges);
  Finger* FindFinger(int fingerId);
  bool AnyFingerDown() const;

  std::vector<Report> queue_;
  std::array<Edges, kMouseButtons> mouse_{};
  std::array<Edges, static_cast<int>(KeyCode::Count)> keys_{};
  Vector2 mousePosition_{0.0f}, mouseDelta_{0.0f}, mouseFrameStart_{0.0f};
  std::vector<Finger> fingers_;
  int primaryFinger_ = -1;
  std::vector<std::string> unknownAxes_;
};

}  // namespace engine
