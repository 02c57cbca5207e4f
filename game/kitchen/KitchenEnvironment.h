#pragma once
// The kitchen upgrade screen: shown exactly while the game is in its kitchen-upgrade state, left
// through its exit button back to the box.
#include "engine/core/Engine.h"
#include "game/core/GameState.h"

namespace engine {
class Button;
class Feedback;
}  // namespace engine

namespace game {

class KitchenEnvironment : public engine::Behaviour {
 public:
  static constexpr float kExitStateDelay = 0.1f;

  // Scene data.
  engine::Ref<engine::GameObject> kitchenUpgradeUI_Gobj;
  engine::Ref<engine::Button> kitchenUpgradeExit_Button;
  engine::Ref<engine::Feedback> backButton_FB;

  void KitchenUpgradeExit_Button_Clicked();
  void OnGameState(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
