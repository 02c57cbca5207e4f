#pragma once
// On the icons that invite the player to watch a video: shown exactly when the channel's video
// icon switch is on.
#include "engine/core/Engine.h"

namespace game {

class RefreshADIcon : public engine::Behaviour {
 public:
  void Refresh();

 protected:
  // Subscribed for the object's whole life, not only while active: the icon hides itself and
  // must still hear the switch that shows it again.
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
};

}  // namespace game
