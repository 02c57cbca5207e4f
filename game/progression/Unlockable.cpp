/*
 * Drives the rewarded offer from arming to outcome. Enable_Buttons_RV(true) opens the gate
 * rvButtonsEnabled, asks at once whether a video is available and shows the skip button a little
 * later. Watching or skipping raises an outcome event chosen by RvLocation, followed by
 * s_ContinueButtonClicked_event; the plain continue button raises only the latter. Presses that
 * lead on are ignored while the game is halted.
 */
#include "game/progression/Unlockable.h"

#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

namespace {
bool Halted() { return GameManager::Instance()->IsHalted(); }
}  // namespace

void Unlockable::Enable_Buttons_RV(bool status) {
  Show(canvas_Buttons_RV_Gobj, status);
  // Must be set before EnableButtons, whose immediate availability answer is dropped while this is
  // false.
  rvButtonsEnabled = status;
  if (status) EnableButtons();
}

void Unlockable::PlayUnlockedFB() {
  if (unlocked_FB) unlocked_FB->Play();
}

void Unlockable::EnableButtons() {
  OnRewardAdReady(ZorvAdsManager::isRewardedAvailableImmediately_event(kRewardPlacement));
  StartCoroutine(EnableSkipButtonLater());
}

engine::Routine Unlockable::EnableSkipButtonLater() {
  co_await engine::Seconds(skipButtonEnableDelay);
  ShowButton(skip_Button, true);
}

void Unlockable::LogOffer(const char* event, bool withAdReady) {
  // Starts empty, so an adReady entry from an earlier event can't slip into "rvWatched", which is
  // logged without it.
  parameters = AnalyticsParams{};
  parameters["location"] = std::string(ToString(RvLocation));
  if (withAdReady) parameters["adReady"] = 1;
  parameters["lastMissionID"] = SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum();
  LumoAnalyticsService::LogCustomEvent(event, parameters);
}

void Unlockable::OnRewardAdReady(bool available) {
  // Availability may be reported while no offer is up; such a report must not show buttons or log
  // an impression.
  if (!rvButtonsEnabled) return;
  if (available) {
    if (adReady_FB) adReady_FB->Play();
    ShowButton(Has_Rv_Button, true);
    ShowButton(Has_NoRv_Button, false);
    LogOffer("rvImpression", true);
  } else {
    ShowButton(Has_Rv_Button, false);
    ShowButton(Has_NoRv_Button, false);
  }
}

void Unlockable::DisableButtons() {
  ShowButton(Has_Rv_Button, false);
  ShowButton(Has_NoRv_Button, false);
  ShowButton(skip_Button, false);
  rvButtonsEnabled = false;
}

// Hides the offer's buttons and closes the gate, so later availability reports are ignored until
// the offer is armed again.
void Unlockable::OnDisable() { DisableButtons(); }

void Unlockable::Continue_Button_Clicked() {
  if (Halted()) return;
  s_ContinueButtonClicked_event.Invoke();
  ZorvAdsManager::showInterstitial(ZorvAdsManager::level_fail);
}

void Unlockable::Has_NORV_Button_Clicked() {
  if (adNotReady_FB) adNotReady_FB->Play();
}

void Unlockable::Has_RV_Button_Clicked() {
  if (Halted()) return;
  // Asked again at the press, because the answer that showed the button may be out of date.
  if (!LumoManager::Instance()->IsRewardAdReady(kRewardPlacement)) return;
  // Both are locked before the sequence starts, so a second press can't start another video or
  // skip during this one.
  SetInteractable(Has_Rv_Button, false);
  SetInteractable(skip_Button, false);
  LogOffer("rvClicked", true);
  engine::Ref<Unlockable> self(this);
  auto* ads = AdPlaySequenceSystem::Instance();
  // The coroutine belongs to the ad system, not to this window, so the callback checks through
  // self that the window still exists before using it.
  ads->StartCoroutine(ads->AdSequenceRV_ActionCompleted(0.5f, kRewardPlacement, [self] {
    if (Unlockable* window = self.Get()) window->OnRewardedVideoDone();
  }));
}

void Unlockable::OnRewardedVideoDone() {
  const bool customize = RvLocation == MiniLevelType::LunchBoxCustomize;
  // CanReward decides the outcome: a video that ends without it counts as skipped, and
  // customization is then reported as not allowed.
  if (AdPlaySequenceSystem::Instance()->CanReward) {
    LogOffer("rvWatched", false);
    if (customize) {
      s_LBCustomizationRewarded_event.Invoke();
      GameManager::Instance()->OnCanLBCustomized(true);
    } else {
      s_OptionalLvlRewarded_event.Invoke();
    }
  } else if (customize) {
    s_LBCustomizationSkipped_event.Invoke();
    GameManager::Instance()->OnCanLBCustomized(false);
  } else {
    s_OptionalLvlSkipped_event.Invoke();
  }
  // Raised for either outcome and after its event, so listeners learn the result before the game
  // moves on.
  s_ContinueButtonClicked_event.Invoke();
}

void Unlockable::Skip_Button() {
  if (Halted()) return;
  SetInteractable(Has_Rv_Button, false);
  SetInteractable(skip_Button, false);
  if (RvLocation == MiniLevelType::LunchBoxCustomize) {
    s_LBCustomizationSkipped_event.Invoke();
    ScreenFader::Instance()->ShowScreenFade();
  } else {
    s_OptionalLvlSkipped_event.Invoke();
  }
  s_ContinueButtonClicked_event.Invoke();
  ZorvAdsManager::showInterstitial(ZorvAdsManager::level_win);
}

}  // namespace game
