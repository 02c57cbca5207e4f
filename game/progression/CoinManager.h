#pragma once
// Holds the coins earned by the mini level in progress (the pending payout) until its collect
// animation banks them into the saved balance.
#include "game/core/GenericSingleton.h"
#include "game/progression/CoinManagerState.h"

namespace game {

class CoinManager : public GenericSingleton<CoinManager> {
 public:
  static inline engine::Event<CoinManagerState> s_CoinManagerState_event;
  static inline engine::Event<> s_CoinsAnimDone_event;

  int CurrentCoins() const { return currentCoins; }
  CoinManagerState State() const { return state_; }

  void UpdateCurrentCoins(int amount) { SetCurrentCoins(currentCoins + amount); }
  // Replaces the pending payout with amount × multiply.
  void UpdateCurrentCoinsMultiply(int amount, int multiply) { SetCurrentCoins(amount * multiply); }
  int GetCoins() const { return currentCoins; }
  void ResetCoins() { SetCurrentCoins(0); }

  int currentCoins = 0;  // always equal to CurrentCoins()

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetCurrentCoins(int coins) { currentCoins = coins; }

  CoinManagerState state_ = CoinManagerState::none;
};

}  // namespace game
