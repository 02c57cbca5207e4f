#pragma once
// What the developer panel shows and does (with --dev, F1 opens it): the save's position and a
// jump to any day scene and mini level, the coin balance, no ads and the device clock. Drawn with
// Dear ImGui calls only; the actions are the developer options of the game.
#include "game/debug/DayPlan.h"

namespace app {

class DevPanel {
 public:
  explicit DevPanel(game::DayPlan plan) : plan_(std::move(plan)) {}
  void Draw();

 private:
  void DrawJump();
  void DrawCoins();
  void DrawSwitches();

  game::DayPlan plan_;
  bool fieldsFromSave_ = false;  // the fields start at the save's values
  int sceneIndex_ = 1;
  int miniLevel_ = 1;
  int coins_ = 0;
};

}  // namespace app
