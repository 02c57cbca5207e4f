#pragma once
// The current World's input, in the shape game code expects:
//   if (engine::Input::GetMouseButtonDown(0)) ... engine::Input::MousePosition() ...
// Positions are screen pixels with the origin at the bottom-left corner.
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine::Input {

inline InputSystem& System() { return World::Current().GetSystem<InputSystem>(); }

inline bool GetMouseButtonDown(int button) { return System().GetMouseButtonDown(button); }
inline bool GetMouseButton(int button) { return System().GetMouseButton(button); }
inline bool GetMouseButtonUp(int button) { return System().GetMouseButtonUp(button); }
inline Vector2 MousePosition() { return System().MousePosition(); }
inline bool GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
inline bool GetKey(KeyCode key) { return System().GetKey(key); }
inline bool GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
// "Mouse X" / "Mouse Y": pixels moved this frame × InputSystem::kMouseAxisScale (0.1).
inline float GetAxis(std::string_view name) { return System().GetAxis(name); }
inline int TouchCount() { return System().TouchCount(); }
inline const Touch& GetTouch(int index) { return System().GetTouch(index); }

}  // namespace engine::Input
