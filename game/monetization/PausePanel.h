#pragma once
// The pause dialog of the in-play panel: exit reloads the day scene (the box is given up),
// cancel goes back to the box.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace game {

class PausePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> exitBtn;
  engine::Ref<engine::Button> cancelBtn;

  void Show();
  void Hide();
  void OnExitClick();
  void OnCancelClick() { Hide(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
