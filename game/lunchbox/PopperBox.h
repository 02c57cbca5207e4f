#pragma once
// The prompt of a popper box: shown when the box appears; its continue button opens the box.
#include "engine/core/Engine.h"

namespace game {

class LunchBox;

class PopperBox : public engine::Behaviour {
 public:
  engine::Ref<game::LunchBox> lunchBox;
  engine::Ref<engine::GameObject> promptCanvas;
  engine::Ref<engine::GameObject> promptText;

  void PopperContinueButton();

 protected:
  void OnEnable() override;

 private:
  void SetPromptActive(bool active);
};

}  // namespace game
