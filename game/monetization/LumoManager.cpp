/*
 * Forwards rewarded-ad requests to ZorvAdsManager and turns interstitial requests into an
 * immediate continue.
 */
#include "game/monetization/LumoManager.h"

#include "game/monetization/ZorvAdsManager.h"

namespace game {

bool LumoManager::IsRewardAdReady(const std::string& place) {
  return ZorvAdsManager::isRewardedAvailableImmediately_event(place);
}

bool LumoManager::ShowRewardingAd(const std::string& place, std::function<void(bool)> onComplete) {
  // Only the first flag is passed on. The reward outcome arrives through onComplete; the returned
  // true says nothing about it.
  ZorvAdsManager::showRewarded(place, [onComplete = std::move(onComplete)](bool earned, bool) {
    if (onComplete) onComplete(earned);
  });
  return true;
}

bool LumoManager::ShowInterstitialAd(const std::string&, std::function<void()> onContinueAction) {
  if (onContinueAction) onContinueAction();
  return false;
}

}  // namespace game
