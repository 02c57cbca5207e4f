#pragma once
// The coin counter: the saved balance. While a mini level's payout flies in it counts up to the
// new balance coin by coin, so the reward is seen arriving; it never shows more than is saved.
#include "engine/core/Engine.h"
#include "game/progression/CoinManagerState.h"

namespace engine {
class Text;
}

namespace game {

class FlyingCoins;

class CoinScreenUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> coins_Text;

  void UpdateCoins_Text();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCoinManagerState(CoinManagerState state);
  void OnCoinLanded(const FlyingCoins* flight, int landed, int total);

  bool counting_ = false;
  int countFrom_ = 0, countTo_ = 0;
};

}  // namespace game
