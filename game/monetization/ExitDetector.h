#pragma once
// Watches the keys: the back key opens the channel's exit dialog, or the game's own where the
// channel has none (the save is flushed first, the player may be about to leave); M switches
// the development build's ad readiness, so a tester can see the game with and without videos.
#include "engine/core/Engine.h"

namespace game {

class ExitView;

class ExitDetector : public engine::Behaviour {
 public:
  engine::Ref<ExitView> exitPopup;

 protected:
  void Update() override;
};

}  // namespace game
