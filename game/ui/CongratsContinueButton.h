#pragma once
// The continue button of the congratulation panel after a finished box: it lets the day go on
// to the payout. While the panel is up the native message ad shows beside it.
#include "engine/core/Engine.h"

namespace engine {
class Button;
}

namespace game {

class CongratsContinueButton : public engine::Behaviour {
 public:
  static constexpr const char* kMessagePlacement = "load_msg";

  engine::Ref<engine::Button> continueButton;

  // Ignored while the game is halted.
  void OnContinueButtonClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
