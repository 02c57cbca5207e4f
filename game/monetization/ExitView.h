#pragma once
// The game's own exit dialog, opened by the back key on channels without an exit dialog of their
// own. While it is up game time stands still; exit quits through the channel.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace game {

class ExitView : public engine::Behaviour {
 public:
  static inline bool IsShowing = false;

  engine::Ref<engine::Button> exitBtn;
  engine::Ref<engine::Button> cancelBtn;
  engine::Ref<engine::Button> closeBtn;  // optional
  // Game time had already been stopped when the dialog opened, so closing it leaves time stopped.
  bool isStopGame = false;

  void Show();
  void Close();
  void OnExitClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline engine::StaticReset s_reset{[] { IsShowing = false; }};
};

}  // namespace game
