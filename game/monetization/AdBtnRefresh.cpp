/*
 * A coroutine asks first and waits afterwards, so a video that is already there skips the wait.
 */
#include "game/monetization/AdBtnRefresh.h"

#include "game/monetization/ZorvAdsManager.h"

namespace game {

void AdBtnRefresh::StartCheckADReady(const std::string& newPlace, std::function<void()> newReadyCallback) {
  if (newPlace.empty()) return;
  place = newPlace;
  readyCallback = std::move(newReadyCallback);
  // Without this stop, two loops would poll side by side and both would run the callback.
  if (checking_) StopCoroutine(checking_);
  checking_ = StartCoroutine(CheckADReady());
}

engine::Routine AdBtnRefresh::CheckADReady() {
  while (!ZorvAdsManager::isRewardedAvailableImmediately_event(place)) {
    co_await engine::RealSeconds(kRetrySeconds);
  }
  checking_ = {};
  if (readyCallback) readyCallback();
}

}  // namespace game
