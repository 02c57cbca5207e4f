/*
 * Drives the buttons of one kitchen item's card and the two ways to pay for its next level.
 * CheckButtons picks the button from the item's level and the saved balance, and runs again on
 * enabling and after every upgrade event. A coin purchase debits and upgrades at once. A video
 * purchase goes from the click to the ad sequence, then to OnVideoDone, and after a short wait to
 * UpgradeAfterVideo, with the video buttons locked on the way.
 */
#include "game/kitchen/KitchenUpgradeCard.h"

#include "engine/facilities/Feedback.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/kitchen/KitchenUpgradeItem.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/ZorvAdsManager.h"

#include <string>

namespace game {

namespace {

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace

void KitchenUpgradeCard::OnEnable() {
  subscribedItem_ = KitchenUpgradeItem_ref;
  if (subscribedItem_) subscribedItem_->KitchenItemUpgraded_event.Add(this, &KitchenUpgradeCard::CheckButtons);
  // Any upgrade spends coins, so every card looks again.
  KitchenUpgradeItem::s_KitchenItemUpgraded_event.Add(this, &KitchenUpgradeCard::CheckButtons);
  // Upgrades made while the card was disabled did not reach it, so it catches up here.
  CheckButtons();
  UpdateLevelText();
}

void KitchenUpgradeCard::OnDisable() {
  if (subscribedItem_) subscribedItem_->KitchenItemUpgraded_event.Remove(this, &KitchenUpgradeCard::CheckButtons);
  KitchenUpgradeItem::s_KitchenItemUpgraded_event.Remove(this, &KitchenUpgradeCard::CheckButtons);
  subscribedItem_ = nullptr;
}

bool KitchenUpgradeCard::IsMaxUpgrade() const { return KitchenUpgradeItem_ref && KitchenUpgradeItem_ref->IsMaxUpgrade(); }

void KitchenUpgradeCard::CheckButtons() {
  KitchenUpgradeItem* item = KitchenUpgradeItem_ref.Get();
  if (!item) return;
  // HasFunds() goes first because, with a balance other than zero, it re-reads the saved level
  // that IsMaxUpgrade() then compares.
  const bool hasFunds = item->HasFunds();
  const bool atMax = item->IsMaxUpgrade();
  Show(maxUpgrade_Button, atMax);
  // At level 2 the price is 2 * 175 = 350: a balance of 400 shows the coin button with that price,
  // while 300 leaves it to the video offer. At the maximum neither is shown, whatever the balance.
  if (hasFunds && !atMax) {
    Show(coinsUpgrade_Button, true);
    Show(freeUpgrade_RV_Button, false);
    Show(freeUpgrade_NoRV_Button, false);
    if (coinsToUpgrade_text) coinsToUpgrade_text->SetText(std::to_string(item->RequiredCoins()));
  } else if (!atMax) {
    Show(coinsUpgrade_Button, false);
    OnRewardAdReady(ZorvAdsManager::isRewardedAvailableImmediately_event(ZorvAdsManager::dj_mfzs));
  } else {
    Show(coinsUpgrade_Button, false);
    Show(freeUpgrade_RV_Button, false);
    Show(freeUpgrade_NoRV_Button, false);
  }
  UpdateLevelText();
}

void KitchenUpgradeCard::OnRewardAdReady(bool available) {
  KitchenUpgradeItem* item = KitchenUpgradeItem_ref.Get();
  // The answer about the ad matters only to a card that still lacks the coins. Without this test a
  // call at another moment could put the video button beside the coin or maximum button.
  if (!item || item->IsMaxUpgrade() || item->HasFunds()) return;
  if (available) {
    Show(freeUpgrade_NoRV_Button, false);
    Show(freeUpgrade_RV_Button, true);
    LogOffer("rvImpression", true);
  } else {
    Show(freeUpgrade_RV_Button, false);
    Show(freeUpgrade_NoRV_Button, false);
  }
}

void KitchenUpgradeCard::CoinsUpgrade_Button_Clicked() {
  KitchenUpgradeItem* item = KitchenUpgradeItem_ref.Get();
  // A second tap before the buttons were refreshed must not buy a level the balance cannot pay.
  if (!item || item->IsMaxUpgrade() || !item->HasFunds()) return;
  {
    // The coins and the level they bought land together or not at all.
    engine::PlayerPrefs::Batch purchase;
    // The debit must come before the upgrade, because the price follows the level: at level 3 it
    // is 525, and after Upgrade() it would read 700. The cards that refresh on the upgrade events
    // also see the reduced balance this way.
    SimpleSaveSystem::Instance()->DebitCoins(item->RequiredCoins());
    item->Upgrade();
  }
  UpdateLevelText();
  // The first purchase leaves the count at 1; the second makes it 2, asks for the ad and sets it
  // back to 0.
  if (++coinsUpgradeCount > 1) {
    ZorvAdsManager::showInterstitial(ZorvAdsManager::extra_fail);
    coinsUpgradeCount = 0;
  }
}

void KitchenUpgradeCard::FreeUpgrade_Rv_Button_Clicked() {
  if (!LumoManager::Instance()->IsRewardAdReady(ZorvAdsManager::dj_mfzs)) return;
  // Locked until the video fails to earn a reward or the earned upgrade is done, so a second tap
  // cannot start another sequence meanwhile.
  SetVideoButtonsInteractable(false);
  LogOffer("rvClicked", true);
  AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
  // The callback belongs to a coroutine of the ad singleton and may come after this card is gone,
  // so it holds a Ref it can test instead of a bare this.
  engine::Ref<KitchenUpgradeCard> self(this);
  ads->StartCoroutine(ads->AdSequenceRV_ActionCompleted(kRewardedVideoDelay, ZorvAdsManager::dj_mfzs, [self] {
    if (self) self->OnVideoDone();
  }));
}

void KitchenUpgradeCard::OnVideoDone() {
  // Without a reward the level stays as it is, and the buttons are unlocked for another try.
  if (!AdPlaySequenceSystem::Instance()->CanReward) {
    SetVideoButtonsInteractable(true);
    return;
  }
  LogOffer("rvWatched", false);
  AdPlaySequenceSystem::Instance()->StartCoroutine(UpgradeAfterVideo(this, KitchenUpgradeItem_ref));
}

engine::Routine KitchenUpgradeCard::UpgradeAfterVideo(engine::Ref<KitchenUpgradeCard> card,
                                                      engine::Ref<KitchenUpgradeItem> item) {
  // Either object may disappear during this wait, so both are tested after it. The upgrade depends
  // on the item alone; the card is needed only to refresh its own text and buttons.
  co_await engine::Seconds(kUpgradeAfterVideo);
  if (item) item->Upgrade();
  if (card) {
    card->UpdateLevelText();
    card->SetVideoButtonsInteractable(true);
  }
}

void KitchenUpgradeCard::FreeUpgrade_NoRv_Button_Clicked() {
  if (adNotReady_FB) adNotReady_FB->Play();
}

void KitchenUpgradeCard::UpdateLevelText() {
  if (upgradeLevel_text && KitchenUpgradeItem_ref) {
    upgradeLevel_text->SetText(kLevelPrefix + std::to_string(KitchenUpgradeItem_ref->UpgradeLevel));
  }
}

void KitchenUpgradeCard::SetVideoButtonsInteractable(bool interactable) {
  SetInteractable(freeUpgrade_RV_Button, interactable);
  SetInteractable(freeUpgrade_NoRV_Button, interactable);
}

void KitchenUpgradeCard::LogOffer(const char* event, bool withAdReady) {
  // Starts from an empty set, or the adReady of an earlier rvClicked would still be there when
  // rvWatched is logged.
  parameters = AnalyticsParams{};
  parameters["location"] = std::string(kLocation);
  if (withAdReady) parameters["adReady"] = 1;
  parameters["lastMissionID"] = SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum();
  LumoAnalyticsService::LogCustomEvent(event, parameters);
}

}  // namespace game
