/*
 * Runs the payout panel from opening to banked coins. Events from the unlock bar and popups start
 * the star sequence, which ends by offering the claim and skip buttons. Either choice locks the
 * others out and leads to PayOutAndClose, which starts the coin routine and asks the screen
 * manager to close the panel and counter. Two flags guard this: one allows a single choice per
 * enable, the other a single banking per ExpectPayout call.
 */
#include "game/ui/CelebrationScreenUI.h"

#include "engine/facilities/Feedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/progression/CoinManager.h"
#include "game/progression/UnlockablePoper.h"
#include "game/progression/UnlockableProgressBar.h"
#include "game/ui/LevelStar.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}

void Play(const engine::Ref<engine::Feedback>& feedback) {
  if (feedback) feedback->Play();
}

// Both payout choices check this first, so a halted game accepts neither.
bool Halted() { return GameManager::Instance()->IsHalted(); }

}  // namespace

void CelebrationScreenUI::OnEnable() {
  SetButtonsInteractable(true);
  choiceMade_ = false;
  if (!emojies.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(emojies.size()));
    if (emojies[pick]) emojies[pick]->SetActive(true);
  }
  UpdateRewaredCoins_Text();
  UnlockableProgressBar::s_BarFilled_event.Add(this, &CelebrationScreenUI::OnProgressBarDone);
  UnlockableProgressBar::s_BarFilledCompletely_event.Add(this, &CelebrationScreenUI::OnProgressBarDone);
  UnlockablePoper::s_AllPopupsClosed_event.Add(this, &CelebrationScreenUI::OnProgressBarDone);
  UnlockablePoper::s_NoPopupsToShow.Add(this, &CelebrationScreenUI::OnNoPopups);
}

void CelebrationScreenUI::OnDisable() {
  UnlockableProgressBar::s_BarFilled_event.Remove(this, &CelebrationScreenUI::OnProgressBarDone);
  UnlockableProgressBar::s_BarFilledCompletely_event.Remove(this, &CelebrationScreenUI::OnProgressBarDone);
  UnlockablePoper::s_AllPopupsClosed_event.Remove(this, &CelebrationScreenUI::OnProgressBarDone);
  UnlockablePoper::s_NoPopupsToShow.Remove(this, &CelebrationScreenUI::OnNoPopups);
  // Puts the coins back without toggling them, so no flight starts while the panel goes away.
  MoveCoinsToStart(false);
  for (const engine::Ref<engine::GameObject>& emoji : emojies) {
    if (emoji) emoji->SetActive(false);
  }
  ShowButton(claimMultipler_button_RV, false);
  ShowButton(claimMultipler_button_NoRV, false);
  ShowButton(skip_button, false);
  if (adReady_FB) adReady_FB->Stop();
  // Also when a loading day takes every panel away without the screen manager's switch.
  ChangeState(UIScreenState::Closed);
}

// Must come before every opening: enabling the panel does not clear payoutCommitted_, so without
// this call a second payout would not be banked.
void CelebrationScreenUI::ExpectPayout(std::function<void()> bankedWith) {
  bankedWith_ = std::move(bankedWith);
  payoutCommitted_ = false;
}

void CelebrationScreenUI::UpdateRewaredCoins_Text() {
  if (rewardedCoins_text) rewardedCoins_text->SetText(std::to_string(CoinManager::Instance()->CurrentCoins()));
}

// The stored status also picks the closing time later, in PayOutAndClose.
void CelebrationScreenUI::OnNoPopups(bool status) {
  noPopupsToShow = status;
  // A window that waits for the player sits under this panel until it closes: the choice is
  // offered now, or the player could reach neither.
  if (!status) OnProgressBarDone();
}

void CelebrationScreenUI::OnProgressBarDone() { StartCoroutine(StarSequence()); }

// The wait follows each star, the last one included: three stars bring the buttons after 0.05 + 3
// * 0.2 = 0.65 seconds. An empty star reference still takes its wait.
engine::Routine CelebrationScreenUI::StarSequence() {
  co_await engine::Seconds(kFirstStarDelay);
  for (const engine::Ref<LevelStar>& star : levelStars) {
    if (star) star->ShowStar();
    co_await engine::Seconds(kBetweenStars);
  }
  // Once the payout is chosen, later unlock events only replay the stars.
  if (!choiceMade_) EnableButtons();
}

void CelebrationScreenUI::EnableButtons() {
  OnRewardAdReady(ZorvAdsManager::isRewardedAvailableImmediately_event(ZorvAdsManager::celebration));
  StartCoroutine(ShowSkipButtonLater());
}

engine::Routine CelebrationScreenUI::ShowSkipButtonLater() {
  co_await engine::Seconds(kSkipButtonDelay);
  ShowButton(skip_button, true);
}

// Shows exactly one of the two claim buttons and hides the other, so a repeated call can swap
// them.
void CelebrationScreenUI::OnRewardAdReady(bool isRVAvailabe) {
  if (isRVAvailabe) {
    Play(adReady_FB);
    ShowButton(claimMultipler_button_RV, true);
    ShowButton(claimMultipler_button_NoRV, false);
    LogOffer("rvImpression", true);
  } else {
    ShowButton(claimMultipler_button_NoRV, true);
    ShowButton(claimMultipler_button_RV, false);
  }
}

void CelebrationScreenUI::LogOffer(const char* event, bool withAdReady) {
  // Starts from an empty set, so an adReady entry from an earlier event does not leak into one
  // logged without it.
  parameters = AnalyticsParams{};
  parameters["location"] = std::string(kLocation);
  if (withAdReady) parameters["adReady"] = 1;
  parameters["lastMissionID"] = SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum();
  LumoAnalyticsService::LogCustomEvent(event, parameters);
}

void CelebrationScreenUI::SetButtonsInteractable(bool interactable) {
  for (const engine::Ref<engine::Button>* button : {&claimMultipler_button_RV, &claimMultipler_button_NoRV, &skip_button}) {
    if (*button) (*button)->SetInteractable(interactable);
  }
}

void CelebrationScreenUI::ClaimMultiplier_Button_RV_Clicked() {
  if (Halted() || choiceMade_) return;
  Play(buttonClicked_FB);
  // Leaving here keeps choiceMade_ false and the buttons enabled, so the player can still skip or
  // try again.
  if (!LumoManager::Instance()->IsRewardAdReady(ZorvAdsManager::celebration)) return;
  choiceMade_ = true;
  SetButtonsInteractable(false);
  LogOffer("rvClicked", true);
  // The sequence runs on the ad system rather than on this panel, so the callback holds a
  // reference and looks the panel up again when the video ends.
  engine::Ref<CelebrationScreenUI> self(this);
  auto* ads = AdPlaySequenceSystem::Instance();
  ads->StartCoroutine(ads->AdSequenceRV_ActionCompleted(0.5f, ZorvAdsManager::celebration, [self] {
    if (CelebrationScreenUI* screen = self.Get()) screen->OnMultiplierVideoDone();
  }));
}

// Closes the panel whether or not the reward was granted. Without it the payout goes out
// unmultiplied.
void CelebrationScreenUI::OnMultiplierVideoDone() {
  if (AdPlaySequenceSystem::Instance()->CanReward) {
    LogOffer("rvWatched", false);
    CoinManager* coins = CoinManager::Instance();
    // Must precede PayOutAndClose, whose coin routine banks the pending amount.
    coins->UpdateCurrentCoinsMultiply(coins->CurrentCoins(), kMultiplier);
    Play(coinsMultiplied_FB);
    UpdateRewaredCoins_Text();
  }
  PayOutAndClose(kCloseAfterVideo);
}

// Makes no choice: it only plays feedback, and the other buttons stay usable.
void CelebrationScreenUI::ClaimMultiplier_Button_NORV_Clicked() {
  Play(buttonClicked_FB);
  Play(adNotReady_FB);
}

void CelebrationScreenUI::Skip_Button_Clicked() {
  if (Halted() || choiceMade_) return;
  choiceMade_ = true;
  Play(buttonClicked_FB);
  SetButtonsInteractable(false);
  PayOutAndClose(kCloseAfterSkip);
}

void CelebrationScreenUI::PayOutAndClose(float closeWithoutPopups) {
  StartCoroutine(CollectCoinsAnimate_Enable(kCoinAnimDelay));
  UIManager* ui = UIManager::Instance();
  // Without waiting popups the panel closes at 2.5 seconds after a video or 3.0 after a skip, and
  // the screen fades; otherwise it closes at 2.0 with no fade.
  const float close = noPopupsToShow ? closeWithoutPopups : kCloseBeforePopups;
  ui->ShowDisplayUIScreen(UIScreenType::CelebrationScreen, close, false);
  ui->ShowDisplayUIScreen(UIScreenType::CoinScreen, close, false);
  if (noPopupsToShow) ScreenFader::Instance()->ShowScreenFade(kFadeDelay);
}

void CelebrationScreenUI::MoveCoinsToStart(bool activate) {
  if (!collectiongCoinRePos_Image) return;
  const engine::Vector3 start = collectiongCoinRePos_Image->GetTransform()->GetPosition();
  for (const engine::Ref<engine::Image>& coin : collectingCoins_Images) {
    if (!coin) continue;
    if (activate) coin->GetGameObject()->SetActive(false);  // so that its flight plays again
    coin->GetTransform()->SetPosition(start);
    if (activate) coin->GetGameObject()->SetActive(true);
  }
}

engine::Routine CelebrationScreenUI::CollectCoinsAnimate_Enable(float delay) {
  co_await engine::Seconds(delay);
  MoveCoinsToStart(true);
  // Set before banking, so another pass through this routine replays the coins but banks nothing.
  // The callback is dropped afterwards, as it belongs to this payout alone.
  if (!payoutCommitted_) {
    payoutCommitted_ = true;
    CoinManager::Instance()->BankPendingCoins(bankedWith_);
    bankedWith_ = nullptr;
  }
  StartCoroutine(DelayCoinsAnimDoneEvent());
}

// Runs 0.05 + 1.5 = 1.55 seconds after the choice, ahead of the shortest closing time of 2.0.
engine::Routine CelebrationScreenUI::DelayCoinsAnimDoneEvent() {
  co_await engine::Seconds(kCoinsAnimDoneDelay);
  s_CoinsAnimDone_event.Invoke();
  CoinManager::Instance()->FinishPayout();
}

}  // namespace game
