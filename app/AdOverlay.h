#pragma once
// The desktop channel's simulated ads as the player sees them: a full-screen ad card with its
// countdown and the Close and Watch-again buttons, the banner strip, and the native, push and
// message ads in the screen areas the game gave them. While a full-screen ad is up it takes
// every touch, as the ad of a phone's ad SDK would.
#include "channel/DesktopChannel.h"
#include "engine/backend/Backend.h"

#include <optional>
#include <string>


namespace app {

class AdOverlay {
 public:
  explicit AdOverlay(channel::DesktopChannel& channel) : channel_(channel) {}

  void Draw(engine::OverlayPainter& painter);
  // The backend's pointer filter: true when the ad took the press or release.
  bool OnPointer(engine::Vector2 screenPoint, bool pressed);

 private:
  enum class Control { None, Close, WatchAgain };
  struct Layout {
    engine::Rect card, close, watchAgain;  // card: the portrait frame the ad fills
  };
  static Layout LayoutFor(float screenWidth, float screenHeight);
  void DrawAdInArea(engine::OverlayPainter& painter, const engine::Rect& area, const std::string& placement) const;
  void DrawFullScreenAd(engine::OverlayPainter& painter, const channel::DesktopChannel::SimulatedAd& ad) const;
  Control ControlAt(engine::Vector2 point) const;

  channel::DesktopChannel& channel_;
  bool pressed_ = false;  // a press the ad took; its release goes to the ad too
  Control pressedOn_ = Control::None;
};

}  // namespace app
