#pragma once
// The coin counter: always the saved balance, never the pending payout.
#include "engine/core/Engine.h"

namespace engine {
class Text;
}

namespace game {

class CoinScreenUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> coins_Text;

  void UpdateCoins_Text();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
