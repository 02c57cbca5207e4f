/*
 * Routes pointer events in screen points, offering button 0 to the tool panel and then to an
 * optional filter before the world's InputSystem gets it. Injected events arrive in window pixels,
 * are converted first, and send a move ahead of the press or release so the pointer is already in
 * place.
 */
#include "engine/backend/Backend.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

namespace engine {

void Backend::InjectPointer(World& world, Vector2 windowPixel, bool pressed) {
  const Vector2 at = WindowToScreen(windowPixel);
  DeliverPointerMove(world, at);
  DeliverPointer(world, 0, at, pressed);
}

void Backend::InjectPointerMove(World& world, Vector2 windowPixel) { DeliverPointerMove(world, WindowToScreen(windowPixel)); }

bool Backend::OnScreen(Vector2 screenPoint) {
  return screenPoint.x >= 0 && screenPoint.y >= 0 && screenPoint.x <= static_cast<float>(Screen::Width()) &&
         screenPoint.y <= static_cast<float>(Screen::Height());
}

void Backend::DeliverPointerMove(World& world, Vector2 screenPoint) {
  ToolPanelPointerMoved(screenPoint);
  world.GetSystem<InputSystem>().PointerMoved(screenPoint);
}

void Backend::DeliverPointer(World& world, int button, Vector2 screenPoint, bool pressed) {
  if (button == 0 && ToolPanelTakesPointer(screenPoint, pressed)) return;
  if (button >= 0 && button < 3) {
    // A press that begins off the screen is remembered per button, so the matching release is
    // dropped too, wherever it lands.
    bool& offScreen = pressOffScreen_[button];
    if (pressed) offScreen = !OnScreen(screenPoint);
    if (offScreen) {
      if (!pressed) offScreen = false;
      return;
    }
  }
  if (button == 0 && pointerFilter_ && pointerFilter_(screenPoint, pressed)) return;
  InputSystem& input = world.GetSystem<InputSystem>();
  if (pressed) {
    input.PointerDown(button, screenPoint);
  } else {
    input.PointerUp(button, screenPoint);
  }
}

}  // namespace engine
