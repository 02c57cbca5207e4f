/*
 * Runs the backend without a window: attaching applies a known device's shape to the shared
 * Screen, and clicks are mapped through the same view fitting.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<Backend> CreateHeadlessBackend(const BackendSettings& settings) {
  return std::make_unique<HeadlessBackend>(settings);
}

void HeadlessBackend::Attach(World&) {
  ScreenShape shape;
  if (DeviceScreenShape(settings_.device, shape)) {
    Screen::SetSize(shape.width, shape.height);
    Screen::SetDpi(shape.dpi);
  }
}

bool HeadlessBackend::PollEvents(World& world) { return !world.QuitRequested(); }

Vector2 HeadlessBackend::WindowToScreen(Vector2 windowPixel) const {
  const ViewRect view = FitScreen(Screen::Width(), Screen::Height(), settings_.width, settings_.height);
  // Window y counts down and screen y up, so y is flipped first. Points in the margins are not
  // clamped and land outside the screen.
  const float up = static_cast<float>(settings_.height) - windowPixel.y;
  return {(windowPixel.x - view.x) / view.width * Screen::Width(), (up - view.y) / view.height * Screen::Height()};
}

}  // namespace engine
