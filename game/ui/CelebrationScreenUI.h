#pragma once
// The payout panel after a finished box: the pending payout, an emoji, stars once the unlock
// progress has played, then a choice between tripling the payout with a video and taking it as it
// is. Whichever the player picks, the panel commits the payout itself, together with what the day
// flow hands it to save alongside (the next position), and closes itself and the coin counter.
#include "engine/core/Engine.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "game/ui/UIScreenType.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class Feedback;
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelStar;

class CelebrationScreenUI : public engine::Behaviour {
 public:
  static inline engine::Event<> s_CoinsAnimDone_event;

  static constexpr int kMultiplier = 3;
  static constexpr float kFirstStarDelay = 0.05f;
  static constexpr float kBetweenStars = 0.2f;
  static constexpr float kSkipButtonDelay = 0.0f;
  static constexpr float kCoinAnimDelay = 0.05f;
  static constexpr float kCoinsAnimDoneDelay = 1.5f;
  static constexpr float kCloseBeforePopups = 2.0f;
  static constexpr float kCloseAfterVideo = 2.5f;
  static constexpr float kCloseAfterSkip = 3.0f;
  static constexpr float kFadeDelay = 2.0f;
  static constexpr const char* kLocation = "CoinsMultiply";

  // Scene data.
  engine::Ref<engine::Button> claimMultipler_button_RV;
  engine::Ref<engine::Button> claimMultipler_button_NoRV;
  engine::Ref<engine::Button> skip_button;
  std::vector<engine::Ref<engine::Image>> collectingCoins_Images;
  engine::Ref<engine::Image> collectiongCoinRePos_Image;
  engine::Ref<engine::Text> rewardedCoins_text;
  std::vector<engine::Ref<LevelStar>> levelStars;
  std::vector<engine::Ref<engine::GameObject>> emojies;
  engine::Ref<engine::Feedback> buttonClicked_FB;
  engine::Ref<engine::Feedback> coinsMultiplied_FB;
  engine::Ref<engine::Feedback> adNotReady_FB;
  engine::Ref<engine::Feedback> adReady_FB;

  AnalyticsParams parameters;
  bool noPopupsToShow = false;

  UIScreenState State() const { return State_; }
  void ChangeState(UIScreenState state) {
    if (state != State_) State_ = state;
  }

  // The day flow names what belongs in the same commit as the payout before it opens the panel.
  // The panel commits the pending payout once per opening; a second choice commits nothing.
  void ExpectPayout(std::function<void()> bankedWith);
  bool PayoutCommitted() const { return payoutCommitted_; }

  void ClaimMultiplier_Button_RV_Clicked();
  void ClaimMultiplier_Button_NORV_Clicked();
  void Skip_Button_Clicked();
  void OnRewardAdReady(bool isRVAvailabe);
  void EnableButtons();
  void OnProgressBarDone();
  void OnNoPopups(bool status);
  void UpdateRewaredCoins_Text();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine StarSequence();
  engine::Routine ShowSkipButtonLater();
  engine::Routine CollectCoinsAnimate_Enable(float delay);
  engine::Routine DelayCoinsAnimDoneEvent();
  void OnMultiplierVideoDone();
  // The coin routine, then the screen manager closes the panel and the counter.
  void PayOutAndClose(float closeWithoutPopups);
  void SetButtonsInteractable(bool interactable);
  void LogOffer(const char* event, bool withAdReady);
  void MoveCoinsToStart(bool activate);

  UIScreenState State_ = UIScreenState::none;
  std::function<void()> bankedWith_;
  bool choiceMade_ = false;
  bool payoutCommitted_ = false;
};

}  // namespace game
