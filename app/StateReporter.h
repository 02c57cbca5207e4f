#pragma once
// Prints every game-state change it hears, with the frame and game time it came at.
#include "engine/core/Engine.h"
#include "game/core/GameState.h"

namespace app {

class StateReporter : public engine::Behaviour {
 public:
  int changes = 0;
  void OnStateChanged(game::GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace app
