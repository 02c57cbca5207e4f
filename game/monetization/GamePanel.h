#pragma once
// The in-play panel with its exit button, which opens the pause panel. The exit button hides
// while a special level is played.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/MiniLevelState.h"
#include "game/lunchbox/LunchBoxState.h"

namespace game {

class PausePanel;

class GamePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> exitBtn;
  engine::Ref<PausePanel> pausePanel;

  void Show();
  void Hide();
  void OnExitClick();
  void OnMiniLevelState(MiniLevelState state, MiniLevelType type);
  void OnLunchBoxState(LunchBoxState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
