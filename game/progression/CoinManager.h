#pragma once
// Holds the coins earned by the mini level in progress (the pending payout) until its collect
// animation banks them into the saved balance, and plays that animation on the coin overlay.
#include "game/core/GenericSingleton.h"
#include "game/core/MiniLevelState.h"
#include "game/progression/CoinManagerState.h"

#include <functional>
#include <vector>

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace game {

class FlyingCoins;

class CoinManager : public GenericSingleton<CoinManager> {
 public:
  static inline engine::Event<CoinManagerState> s_CoinManagerState_event;
  static inline engine::Event<> s_CoinsAnimDone_event;

  // The counter catches up this long after the payout was banked.
  static constexpr float kCoinsAnimDoneDelay = 1.75f;

  // Scene data: the coin overlay.
  std::vector<engine::Ref<engine::Image>> collectingCoins_Images;
  engine::Ref<engine::Image> collectiongCoinRePos_Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Text> rewardedCoins_Text;

  int CurrentCoins() const { return currentCoins; }
  CoinManagerState State() const { return state_; }

  void UpdateCurrentCoins(int amount) { SetCurrentCoins(currentCoins + amount); }
  // Replaces the pending payout with amount × multiply.
  void UpdateCurrentCoinsMultiply(int amount, int multiply) { SetCurrentCoins(amount * multiply); }
  int GetCoins() const { return currentCoins; }
  void ResetCoins() { SetCurrentCoins(0); }

  // Shows the overlay after `startDelay` and banks the pending payout. Start it once per mini
  // level and wait for Done: each call banks the then pending payout again. `bankedWith` writes
  // what the payout leads to (the day flow's next position); it lands in the same batch as the
  // coins, so a process killed at any moment leaves both or neither.
  void ShowCurrentCoinsUI_Animate(float startDelay, std::function<void()> bankedWith = nullptr);
  // Commits the pending payout into the saved balance, with what `bankedWith` writes in the same
  // batch, and reports that coins are adding. For a screen that shows the payout itself; it
  // reports the payout over with FinishPayout.
  void BankPendingCoins(const std::function<void()>& bankedWith);
  void FinishPayout() { state_ = CoinManagerState::Done; }
  void CollectCoinsAnimate_RePos();
  // The flight is one of the payout's coin images (the counter counts along with it).
  bool Flies(const FlyingCoins& flight) const;
  void OnMiniLvlStateChanged(MiniLevelState state, MiniLevelType type);

  int currentCoins = 0;  // always equal to CurrentCoins()

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetCurrentCoins(int coins) { currentCoins = coins; }
  void SetOverlayActive(bool active);
  engine::Routine CollectCoinsAnimate_Enable(float delay, std::function<void()> bankedWith);
  engine::Routine DelayCoinAnimDoneEvent();

  CoinManagerState state_ = CoinManagerState::none;
};

}  // namespace game
