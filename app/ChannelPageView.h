#pragma once
// The pages the channel's SDK has built in (its privacy policy and user agreement), shown full
// screen over the game when the channel settings give no web address for them, as the SDK's own
// page would be on a phone. The texts come from the content folder (pages/pages.json); while a
// page is up it takes every touch, and its close button puts it away.
#include "app/ChannelPageText.h"
#include "channel/DesktopChannel.h"
#include "engine/backend/Backend.h"

#include <map>
#include <string>

namespace app {

class ChannelPageView {
 public:
  explicit ChannelPageView(channel::DesktopChannel& channel) : channel_(channel) {}

  void Draw(engine::OverlayPainter& painter);
  // The backend's pointer filter: true when the page took the press or release.
  bool OnPointer(engine::Vector2 screenPoint, bool pressed);

 private:
  struct Layout {
    engine::Rect sheet, close;
    float unit = 1;
  };
  static Layout LayoutFor(float screenWidth, float screenHeight);
  const ChannelPage& PageFor(const std::string& key);

  channel::DesktopChannel& channel_;
  std::map<std::string, ChannelPage> pages_;
  bool loaded_ = false;
  bool pressed_ = false;
  bool pressedOnClose_ = false;
};

}  // namespace app
