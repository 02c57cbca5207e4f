#pragma once
// Watches the keys: the back key opens the channel's exit dialog, or the game's own where the
// channel has none (the save is flushed first, the player may be about to leave); M switches
// the development build's ad readiness, so a tester can see the game with and without videos.
#include "engine/core/Engine.h"

#include <functional>

namespace game {

class ExitView;

class ExitDetector : public engine::Behaviour {
 public:
  engine::Ref<ExitView> exitPopup;
  // Whether a red-packet window is up: the back key belongs to it then. Set by whoever builds
  // those windows; unset, none is.
  static inline std::function<bool()> redPacketWindowShowing;

 protected:
  void Update() override;

 private:
  static inline engine::StaticReset s_reset{[] { redPacketWindowShowing = nullptr; }};
};

}  // namespace game
