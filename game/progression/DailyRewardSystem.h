#pragma once
// The daily-reward pop-up: a row of cards of which the next one can be claimed whenever the
// reward timer says one is due, a countdown to the next one, and a rewarded video that takes
// the next card at once. The pop-up halts the game while it is open. The canvas lives under this
// object, so the cards find the system among their parents.
#include "engine/facilities/DailyRewardTimer.h"
#include "game/core/GenericSingleton.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "game/progression/DailyRewardItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Feedback;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonInteractableDisable;

class DailyRewardSystem : public GenericSingleton<DailyRewardSystem> {
 public:
  // The number of rewards paid so far.
  static constexpr const char* s_DailyRewardDay_Key = "DailyRewardDay";
  // Coins claimed but not yet added to the balance (they land a second after the claim); paid at
  // the next start if the game was closed in between.
  static constexpr const char* s_DailyRewardPendingCoins_Key = "DailyRewardPendingCoins";
  static constexpr float kAvailabilityCheckDelay = 0.125f;
  static constexpr float kCoinPayoutDelay = 1.0f;
  static constexpr float kCoinScreenDelay = 0.1f;
  static constexpr float kRewardedVideoDelay = 0.5f;
  // From this global level on, the pop-up opens by itself as soon as a reward is due.
  static constexpr int kOpensByItselfFromLevel = 3;

  static inline engine::Event<bool> s_PopupOpened_event;
  static inline engine::Event<> s_DrUpdated_event;

  engine::Ref<engine::DailyRewardTimer> dailyReward;
  // Element 0 stands for "nothing claimed yet" and is never paid; 1 .. N−1 are paid in order.
  std::vector<DailyRewardItem> dailyRewardItems;
  int currentItemIndex = 0;
  bool rewardAvailable = false;
  bool allRewardsCompleted = false;
  bool PopUpOpened = false;

  // Scene data.
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::Text> nextRewardTime_text;
  engine::Ref<engine::Image> clock_image;
  engine::Ref<engine::Button> claim_Button;
  engine::Ref<engine::Button> nextDay_Rv_Button;
  engine::Ref<engine::Button> nextDay_NoRv_Button;
  engine::Ref<ButtonInteractableDisable> claim_Buttom_BID;
  engine::Ref<engine::Image> CoinsAnimDesRef;
  AnalyticsParams parameters;
  engine::Ref<engine::Feedback> adNotReady_FB;
  engine::Ref<engine::Feedback> backButtonClick_FB;

  void Enable_DailyRewardsPopUp();
  void Disable_DailyRewardsPopUp();
  // Asks the timer again; the answer may come a frame later, so this returns the last one.
  bool IsRewardAvailable();
  void Claim_Button_Clicked();
  void NextDay_Rv_Button_Clicked();
  void NextDay_NoRv_Button_Clicked();
  void BackButton_Clicked();

  int RewardDay() const;
  // " 5:03:09" for 5 h 3 min 9 s: a blank, hours without a leading zero, two-digit minutes and
  // seconds.
  static std::string FormatCountdown(std::int64_t secondsLeft);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void OnLevelLoadCompleted();
  void StartAvailabilityCheck();
  engine::Routine AvailabilityCheck();
  void OnAvailabilityAnswer(const engine::DailyRewardAnswer& answer);
  engine::Routine ButtonCheck();
  void ApplyButtons();
  void RefreshCompleted();
  void RefreshCards();
  void RewardSequence();
  engine::Routine PayCoins(int coins);
  void OnNextDayVideoDone();
  void UpdateCountdown();
  void ShowCountdown(bool shown);
  void LogOffer(const char* event, bool withAdReady);
  void PayPendingCoins();
  int RewardCount() const { return static_cast<int>(dailyRewardItems.size()) - 1; }

  int answersReceived_ = 0;
};

}  // namespace game
