#pragma once
// The rate-us prompt and the small thank-you pop-up that pays 250 coins. Rating records in the
// save that the prompt was answered and opens the game's store page through the channel.
#include "game/core/GenericSingleton.h"
#include "game/progression/RateusPopupManagerState.h"

namespace engine {
class Button;
class Feedback;
}  // namespace engine

namespace game {

class RateUsPopupManager : public GenericSingleton<RateUsPopupManager> {
 public:
  static constexpr int kRewardCoins = 250;
  static constexpr float kPromptDelay = 0.5f;
  static constexpr float kRewardCloseDelay = 0.35f;

  // Scene data.
  engine::Ref<engine::GameObject> canvas_Gobj;
  engine::Ref<engine::GameObject> rewardCanvas_Gobj;
  engine::Ref<engine::Button> claim_Button;
  engine::Ref<engine::Feedback> claim_FB;

  RateusPopupManagerState State() const { return State_; }

  void ShowRateusPopup();
  void RateUs_Button();
  void RateUsClose_Button();
  void ShowRateusReward();
  void ClaimReward_Button();
  void ChangeState(RateusPopupManagerState state);

 private:
  void HidePrompt();
  void Hold(bool held);
  engine::Routine ShowPromptLater(int request);
  engine::Routine CloseRewardLater();

  RateusPopupManagerState State_ = RateusPopupManagerState::none;
  // Set by the first claim of a showing, so a second one (a tap already on its way) pays nothing.
  bool rewardClaimed_ = false;
  // Whether these pop-ups hold the game now.
  bool holding_ = false;
  int promptRequests_ = 0;
};

}  // namespace game
