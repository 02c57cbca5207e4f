#pragma once
// The bonus panel that opens after a rewarded video in which the player took the second video:
// its OK button adds 100 coins to the balance.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace game {

class AdDoubleVideoRewardPanel : public engine::Behaviour {
 public:
  static constexpr int kBonusCoins = 100;

  engine::Ref<engine::Button> OKBtn;

  void Show();
  void Hide();
  void OnOKClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
