#pragma once
// Covers the screen between boxes and around pop-ups, and uncovers it when the next box shows.
#include "game/core/GameState.h"
#include "game/core/GenericSingleton.h"
#include "game/core/MiniLevelState.h"
#include "game/core/ScreenFaderState.h"

namespace engine {
class Feedback;
}

namespace game {

class ScreenFader : public GenericSingleton<ScreenFader> {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::Feedback> show_FB;
  engine::Ref<engine::Feedback> unshow_FB;

  ScreenFaderState State() const { return State_; }
  void ChangeState(ScreenFaderState state) { State_ = state; }

  void ShowScreenFade();
  void ShowScreenFade(float delay);
  void UnShowScreenFade();

  void OnMiniLevelState(MiniLevelState state, MiniLevelType type);
  void OnGameState(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowAfter(float delay);

  ScreenFaderState State_ = ScreenFaderState::none;
};

}  // namespace game
