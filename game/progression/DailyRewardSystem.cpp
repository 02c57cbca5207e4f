/*
 * Pays the daily rewards and runs their pop-up. The timer's answers set rewardAvailable and the
 * saved day sets allRewardsCompleted; these two flags decide which buttons appear. A claim and a
 * watched video both end in RewardSequence, which saves the day with what it earned, updates the
 * cards and leaves coins to the delayed PayCoins. Until then the coins stand in a saved pending
 * entry, which Start settles if an earlier run ended too soon. While the pop-up is open, Update
 * drives the countdown and asks the timer again when a reward falls due or stops being due.
 */
#include "game/progression/DailyRewardSystem.h"

#include "engine/facilities/Feedback.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/ScreenFader.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/monetization/ZorvPushItem.h"
#include "game/progression/DailyRewardCard.h"
#include "game/ui/ButtonInteractableDisable.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

using engine::DailyRewardStatus;
using engine::PlayerPrefs;

namespace {

constexpr const char* kLocation = "DailyReward";

int GlobalLevel() { return SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum(); }

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

const char* StatusText(DailyRewardStatus status) {
  switch (status) {
    case DailyRewardStatus::Pending: return " is being claimed.";
    // In an answer to an availability check Complete means that a reward is due; in an answer to a
    // claim it means that the claim went through.
    case DailyRewardStatus::Complete: return " Available.";
    case DailyRewardStatus::NoneDue: return " is not available to be claimed.";
    case DailyRewardStatus::AllEarned: return " has had all rewards claimed.";
    case DailyRewardStatus::TimeNotValidated: return " could not validate the time.";
    case DailyRewardStatus::NotSaved: return " could not save the reward.";
    case DailyRewardStatus::NotLoaded: return " has not yet loaded the rewards.";
  }
  return " has not yet loaded the rewards.";
}

}  // namespace

void DailyRewardSystem::OnEnable() {
  // Must come before RefreshCards, which reads the flag set here.
  RefreshCompleted();
  RefreshCards();
  LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &DailyRewardSystem::OnLevelLoadCompleted);
}

void DailyRewardSystem::OnDisable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &DailyRewardSystem::OnLevelLoadCompleted);
}

void DailyRewardSystem::Start() {
  dailyReward = GetComponent<engine::DailyRewardTimer>();
  if (!dailyReward) dailyReward = GetGameObject()->AddComponent<engine::DailyRewardTimer>();
  // Settles coins whose delayed payout never ran, for instance because the game was closed during
  // the delay.
  PayPendingCoins();
  StartAvailabilityCheck();
  if (claim_Button) claim_Buttom_BID = claim_Button->GetComponent<ButtonInteractableDisable>();
}

void DailyRewardSystem::OnLevelLoadCompleted() {
  // A load at level 1 or 2 starts no check; the one from Start runs at any level.
  if (GlobalLevel() > 2) StartAvailabilityCheck();
}

int DailyRewardSystem::RewardDay() const {
  // A negative stored day counts as 0, so the first card is then the next one.
  return std::max(0, SimpleSaveSystem::Instance()->Get_DailyRewardDay(s_DailyRewardDay_Key));
}

// --- availability

void DailyRewardSystem::StartAvailabilityCheck() { StartCoroutine(AvailabilityCheck()); }

engine::Routine DailyRewardSystem::AvailabilityCheck() {
  co_await engine::Seconds(kAvailabilityCheckDelay);
  if (!dailyReward) co_return;
  // Taken before the question is asked, so the wait below ends on any answer that arrives
  // afterwards, even one that IsRewardAvailable asked for.
  const int answered = answersReceived_;
  dailyReward->CheckAvailability([this](const engine::DailyRewardAnswer& answer) { OnAvailabilityAnswer(answer); });
  // The timer answers on a later frame; the buttons follow its answer.
  co_await engine::Until([this, answered] { return answersReceived_ > answered; });
  co_await ButtonCheck();
}

void DailyRewardSystem::OnAvailabilityAnswer(const engine::DailyRewardAnswer& answer) {
  ++answersReceived_;
  const std::string name = dailyReward ? dailyReward->GetGameObject()->GetName() : GetGameObject()->GetName();
  engine::Log::Debug("Reward {}{}", name, StatusText(answer.status));
  rewardAvailable = answer.status == DailyRewardStatus::Complete;
  // The flag is stored at any level, but the pop-up opens by itself only from
  // kOpensByItselfFromLevel on and while a card is still unpaid.
  if (rewardAvailable && !allRewardsCompleted && GlobalLevel() >= kOpensByItselfFromLevel) {
    Enable_DailyRewardsPopUp();
  }
}

// Returns the flag from the last answer received. The question asked here is answered on a later
// frame, so its result shows in a later call. Unlike OnAvailabilityAnswer, this answer never opens
// the pop-up.
bool DailyRewardSystem::IsRewardAvailable() {
  if (dailyReward) {
    dailyReward->CheckAvailability([this](const engine::DailyRewardAnswer& answer) {
      ++answersReceived_;
      rewardAvailable = answer.status == DailyRewardStatus::Complete;
    });
  }
  return rewardAvailable;
}

// --- opening and closing

void DailyRewardSystem::Enable_DailyRewardsPopUp() {
  // Opened twice (the day flow and the timer's answer in one frame) it must not halt or cover the
  // push ad twice, or one close would leave them behind.
  if (PopUpOpened) {
    // Already open: only the cards and buttons are brought up to date.
    RefreshCards();
    StartCoroutine(ButtonCheck());
    return;
  }
  if (ScreenFader* fader = ScreenFader::InstanceIfAny(); fader && fader->State() == ScreenFaderState::Showing) {
    fader->UnShowScreenFade();
  }
  UIManager::Instance()->ShowDisplayUIScreen(UIScreenType::CoinScreen, kCoinScreenDelay, true);
  if (canvas) canvas->SetActive(true);
  RefreshCards();
  // Marks that this pop-up holds the halt and has hidden the push ad; Disable_DailyRewardsPopUp
  // checks it to undo both exactly once.
  PopUpOpened = true;
  s_PopupOpened_event.Invoke(true);
  GameManager::Instance()->ChangeHaltState(GameHaltState::HaltTheGame);
  ZorvAdsManager::showOriginAds(nullptr, ZorvAdsManager::load_msg);
  ZorvPushItem::HideCurrentZorvPushItem();
  StartCoroutine(ButtonCheck());
}

void DailyRewardSystem::Disable_DailyRewardsPopUp() {
  // A close without an open must not lift a halt that this pop-up didn't set.
  if (!PopUpOpened) return;
  UIManager::Instance()->ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.0f, false);
  if (canvas) canvas->SetActive(false);
  PopUpOpened = false;
  s_PopupOpened_event.Invoke(false);
  GameManager::Instance()->ChangeHaltState(GameHaltState::UnHaltTheGame);
  ZorvAdsManager::hideOriginAds(ZorvAdsManager::load_msg);
  ZorvPushItem::ShowCurrentZorvPushItem();
}

void DailyRewardSystem::BackButton_Clicked() {
  Disable_DailyRewardsPopUp();
  if (backButtonClick_FB) backButtonClick_FB->Play();
}

// --- buttons

engine::Routine DailyRewardSystem::ButtonCheck() {
  // The flags are read one frame after the request, so several requests in the same frame all
  // apply the final values.
  co_await engine::NextFrame();
  ApplyButtons();
}

void DailyRewardSystem::ApplyButtons() {
  // This case outranks the next: once every card is paid, no button is offered even if the timer
  // reports a reward as due.
  if (allRewardsCompleted) {
    ShowButton(claim_Button, false);
    SetInteractable(claim_Button, false);
    if (claim_Buttom_BID) claim_Buttom_BID->IsNotInterctable();
    ShowButton(nextDay_Rv_Button, false);
    ShowButton(nextDay_NoRv_Button, false);
    return;
  }
  if (rewardAvailable) {
    ShowButton(claim_Button, true);
    SetInteractable(claim_Button, true);
    if (claim_Buttom_BID) claim_Buttom_BID->IsInterctable();
    ShowButton(nextDay_Rv_Button, false);
    ShowButton(nextDay_NoRv_Button, false);
    return;
  }
  ShowButton(claim_Button, false);
  // Undoes the lock that a click on the video button puts on both next-day buttons.
  SetInteractable(nextDay_Rv_Button, true);
  SetInteractable(nextDay_NoRv_Button, true);
  // The video offer appears only while an ad can be played at once.
  if (ZorvAdsManager::isRewardedAvailableImmediately_event(ZorvAdsManager::sign_mfzs)) {
    ShowButton(nextDay_NoRv_Button, false);
    ShowButton(nextDay_Rv_Button, true);
    LogOffer("rvImpression", true);
  } else {
    ShowButton(nextDay_Rv_Button, false);
    ShowButton(nextDay_NoRv_Button, false);
  }
}

void DailyRewardSystem::LogOffer(const char* event, bool withAdReady) {
  // Starts from an empty set; otherwise adReady from an earlier event would stay in one logged
  // without it.
  parameters = AnalyticsParams{};
  parameters["location"] = std::string(kLocation);
  if (withAdReady) parameters["adReady"] = 1;
  parameters["lastMissionID"] = GlobalLevel();
  LumoAnalyticsService::LogCustomEvent(event, parameters);
}

void DailyRewardSystem::Claim_Button_Clicked() {
  if (!dailyReward) return;
  if (claim_Buttom_BID) claim_Buttom_BID->IsNotInterctable();
  // The reward is paid only when the timer confirms the claim; any other status leaves the day and
  // the coins untouched.
  dailyReward->Claim([this](DailyRewardStatus status) {
    if (status != DailyRewardStatus::Complete) {
      engine::Log::Debug("No Reward");
      return;
    }
    engine::Log::Debug("Rewarded");
    RewardSequence();
    // Called after RewardSequence, so it passes the day just saved. The second argument is 1 for a
    // claim and 2 for a video.
    ZorvAdsManager::OnSelf_sign(RewardDay(), 1);
  });
}

void DailyRewardSystem::NextDay_Rv_Button_Clicked() {
  // Asked again at the click, since the ad may have gone since the button was shown.
  if (!LumoManager::Instance()->IsRewardAdReady(ZorvAdsManager::sign_mfzs)) return;
  // Both stay locked while the ad sequence runs, so a second tap can't start another one.
  SetInteractable(nextDay_Rv_Button, false);
  SetInteractable(nextDay_NoRv_Button, false);
  LogOffer("rvClicked", true);
  AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
  // The coroutine runs on the ad object and can outlive this one, so the callback holds a
  // reference and tests it before use.
  engine::Ref<DailyRewardSystem> self(this);
  ads->StartCoroutine(ads->AdSequenceRV_ActionCompleted(kRewardedVideoDelay, ZorvAdsManager::sign_mfzs, [self] {
    if (self) self->OnNextDayVideoDone();
  }));
}

void DailyRewardSystem::OnNextDayVideoDone() {
  // Without an earned reward nothing is paid and the buttons open again for another try.
  if (!AdPlaySequenceSystem::Instance()->CanReward) {
    SetInteractable(nextDay_Rv_Button, true);
    SetInteractable(nextDay_NoRv_Button, true);
    return;
  }
  LogOffer("rvWatched", false);
  // Paid without a claim at the timer, so the countdown keeps its target.
  RewardSequence();
  // RewardSequence lowered rewardAvailable; the timer is asked afresh, because a reward of its own
  // may still be due.
  StartAvailabilityCheck();
  ZorvAdsManager::OnSelf_sign(RewardDay(), 2);
}

void DailyRewardSystem::NextDay_NoRv_Button_Clicked() {
  if (adNotReady_FB) adNotReady_FB->Play();
}

// --- rewards

void DailyRewardSystem::RefreshCompleted() { allRewardsCompleted = RewardDay() >= RewardCount(); }

void DailyRewardSystem::RefreshCards() {
  const int day = RewardDay();
  // Cards count from 1, so that an index equals its reward day. Entry 0 is skipped, and the list
  // needs RewardCount() + 1 entries.
  for (int i = 1; i <= RewardCount(); ++i) {
    const DailyRewardItem& item = dailyRewardItems[i];
    if (item.CoinsToReward_Text && item.dailyRewardType == DailyRewardType::Coins) {
      item.CoinsToReward_Text->SetText(std::to_string(item.CoinsToReward));
    }
    DailyRewardCard* card = item.card.Get();
    if (!card) continue;
    // With a saved day of 2, cards 1 and 2 are rewarded, card 3 is next and the rest are later.
    if (i <= day || allRewardsCompleted) {
      card->IsRewarded();
    } else if (i == day + 1) {
      card->IsNext();
    } else {
      card->IsLater();
    }
  }
}

void DailyRewardSystem::RewardSequence() {
  // Computed anew from the saved day, so the check below doesn't rest on an old flag.
  RefreshCompleted();
  // Once every card is paid nothing is paid again, whichever button got here.
  if (allRewardsCompleted) {
    rewardAvailable = false;
    StartCoroutine(ButtonCheck());
    return;
  }
  SimpleSaveSystem* save = SimpleSaveSystem::Instance();
  {
    // Saves the new day together with the coins owed or the sticker, so an interrupted game can't
    // keep one without the other.
    PlayerPrefs::Batch batch;
    save->Save_DailyRewardDay(s_DailyRewardDay_Key);
    // Read back after the save: if the day went from 2 to 3, item 3 is the one paid.
    currentItemIndex = RewardDay();
    const DailyRewardItem& item = dailyRewardItems[currentItemIndex];
    if (item.dailyRewardType == DailyRewardType::Coins) {
      // Adds to what is already owed, so a second reward within the payout delay isn't lost: 50
      // owed plus a reward of 100 makes 150.
      PlayerPrefs::SetInt(s_DailyRewardPendingCoins_Key,
                          PlayerPrefs::GetInt(s_DailyRewardPendingCoins_Key, 0) + item.CoinsToReward);
    } else if (item.dailyRewardType == DailyRewardType::Sticker && item.RewardedSticker != LBStickerCode::none) {
      save->Save_DailyRewardSticker(ToString(item.RewardedSticker));
    }
  }
  const DailyRewardItem& item = dailyRewardItems[currentItemIndex];
  if (DailyRewardCard* card = item.card.Get()) {
    card->IsRewarded();
    if (item.dailyRewardType == DailyRewardType::Coins) card->AnimateCoins();
  }
  // Coins report the update only once PayCoins has added them to the balance; other rewards are
  // already saved and report at once.
  if (item.dailyRewardType == DailyRewardType::Coins) {
    StartCoroutine(PayCoins(item.CoinsToReward));
  } else {
    s_DrUpdated_event.Invoke();
  }
  RefreshCompleted();
  RefreshCards();
  // Lowered here without waiting for the timer, so the next ButtonCheck takes the claim button
  // away.
  rewardAvailable = false;
  StartCoroutine(ButtonCheck());
}

engine::Routine DailyRewardSystem::PayCoins(int coins) {
  co_await engine::Seconds(kCoinPayoutDelay);
  {
    // Clearing the debt and adding the coins belong to one batch; split up, an interruption
    // between them could pay twice or not at all.
    PlayerPrefs::Batch batch;
    const int pending = PlayerPrefs::GetInt(s_DailyRewardPendingCoins_Key, 0);
    // Takes off only this payout, leaving another one in progress its share: 150 pending less 50
    // leaves 100. The result never drops below 0.
    PlayerPrefs::SetInt(s_DailyRewardPendingCoins_Key, std::max(0, pending - coins));
    SimpleSaveSystem::Instance()->AddCoins(coins);
  }
  s_DrUpdated_event.Invoke();
}

void DailyRewardSystem::PayPendingCoins() {
  const int pending = PlayerPrefs::GetInt(s_DailyRewardPendingCoins_Key, 0);
  if (pending == 0) return;
  PlayerPrefs::Batch batch;
  PlayerPrefs::SetInt(s_DailyRewardPendingCoins_Key, 0);
  // A negative entry is reset to 0 above but takes nothing from the balance.
  if (pending > 0) SimpleSaveSystem::Instance()->AddCoins(pending);
}

// --- countdown

void DailyRewardSystem::Update() {
  // With every card paid there is nothing to count down to, so label and clock stay hidden,
  // whether or not the pop-up is open.
  if (allRewardsCompleted) {
    ShowCountdown(false);
    return;
  }
  if (PopUpOpened) UpdateCountdown();
}

void DailyRewardSystem::ShowCountdown(bool shown) {
  if (nextRewardTime_text) nextRewardTime_text->GetGameObject()->SetActive(shown);
  if (clock_image) clock_image->GetGameObject()->SetActive(shown);
}

void DailyRewardSystem::UpdateCountdown() {
  if (!dailyReward || !nextRewardTime_text) return;
  // The label's visibility doubles as the memory of the last state seen. A check therefore starts
  // only when that state flips, not on every frame.
  const bool labelShown = nextRewardTime_text->GetGameObject()->ActiveSelf();
  const engine::DailyRewardAnswer answer = dailyReward->Evaluate();
  if (answer.status == DailyRewardStatus::NoneDue) {
    if (!labelShown) {
      ShowCountdown(true);
      StartAvailabilityCheck();
    }
    // Rewritten on each update with the seconds left until the next reward.
    nextRewardTime_text->SetText(FormatCountdown(answer.nextReward - answer.now));
  } else if (answer.status == DailyRewardStatus::Complete && labelShown) {
    // The wait has just ended: the countdown goes, and the check that follows brings up the claim
    // button.
    ShowCountdown(false);
    StartAvailabilityCheck();
  }
}

std::string DailyRewardSystem::FormatCountdown(std::int64_t secondsLeft) {
  // A target already passed shows as zero rather than as a negative time.
  const std::int64_t r = std::max<std::int64_t>(0, secondsLeft);
  // 3725 seconds give " 1:02:05". Hours don't wrap into days, so 90000 seconds give " 25:00:00".
  return fmt::format(" {}:{:02}:{:02}", r / 3600, (r / 60) % 60, r % 60);
}

}  // namespace game
