#pragma once
// Holds the coarse state of the game, the halt flag that freezes input while a pop-up or an ad
// is in front, and whether the optional box-customisation level was unlocked; applies the saved
// haptics, music and sound settings.
#include "game/core/GameState.h"
#include "game/core/GenericSingleton.h"

namespace game {

class GameManager : public GenericSingleton<GameManager> {
 public:
  static inline engine::Event<GameState> s_OnStateChanged_event;
  static inline engine::Event<> s_OnReloadScene_event;

  GameState State = GameState::None;
  GameState m_State = GameState::None;  // mirror of State
  GameHaltState HaltState = GameHaltState::none;
  bool CanCustomizeLB = false;

  // Applies after `delay` seconds (0 still waits a frame); a request for the state already held
  // raises nothing. Requests are neither queued nor cancelled: the last to fire wins.
  void ChangeGameState(GameState state, float delay);
  void ChangeHaltState(GameHaltState haltState) { HaltState = haltState; }
  void OnCanLBCustomized(bool status) { CanCustomizeLB = status; }
  bool IsHalted() const { return HaltState == GameHaltState::HaltTheGame; }

  void CheckSettings_Haptics();
  void CheckSettings_Music();
  void CheckSettings_Sound();
  void OnLevelLoadCompleted();
  void OnSceneLoaded(engine::Scene& scene);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine WaitAndChange(GameState state, float delay);
};

}  // namespace game
