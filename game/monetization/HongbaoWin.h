#pragma once
// The new player's red packet: the amount and the claim button, which banks it and goes on to
// the cash-out window.
#include "game/monetization/HongbaoUI.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::HongbaoStarter {

class HongbaoWin : public HongbaoUI {
 public:
  engine::Ref<engine::Text> txtAmount;
  engine::Ref<engine::Button> btnClaim;

  void Show(BackAction back) override;
  void OnClick_ButtonClaim();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game::HongbaoStarter
