#pragma once
// Swaps the kitchen room for the showcase room when the finished boxes are shown.
#include "engine/core/Engine.h"
#include "game/core/GameState.h"

namespace game {

class EnvironmentManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> environment1;        // the kitchen
  engine::Ref<engine::GameObject> schoolenvironment1;  // the showcase room

  void OnGameState(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
