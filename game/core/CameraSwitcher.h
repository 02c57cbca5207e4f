#pragma once
// Frames each moment of the game: listens to the game, mini-level and box events and cross-fades
// the camera rig into the shot that belongs to it (the rig's shots are states of its animator).
#include "engine/core/Engine.h"
#include "game/core/GameState.h"
#include "game/core/MiniLevelState.h"
#include "game/customization/LBCustomizationState.h"
#include "game/lunchbox/LunchBoxStackedState.h"
#include "game/lunchbox/LunchBoxState.h"
#include "game/lunchbox/LunchBoxType.h"

namespace engine {
class Animator;
}

namespace game {

class CameraSwitcher : public engine::Behaviour {
 public:
  // Seconds the rig takes to glide from one shot to the next.
  float shotBlendSeconds = 0.8f;

  MiniLevelType currentMiniLvlType = MiniLevelType::none;
  LunchBoxType currentLunchBoxType = LunchBoxType::none;

  void OnLunchBoxState(LunchBoxState state);
  void OnMiniLevelState(MiniLevelState state, MiniLevelType type);
  void OnGameState(GameState state);
  void OnLBCustomizationState(LBCustomizationState state);
  void OnLunchBoxType(LunchBoxType type);
  void OnLBStackedState(LunchBoxStackedState state);
  void OnLBStackedFinished();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void PlayShot(const char* shot);
  void PlayPlaceFoodShots();

  engine::Ref<engine::Animator> animator_;
};

}  // namespace game
