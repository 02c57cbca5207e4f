#include "game/monetization/StartScreen.h"

#include "game/monetization/ZorvAdsManager.h"
#include "game/progression/DailyRewardSystem.h"

namespace game {

void StartScreen::OnEnable() {
  // The daily-reward pop-up covers the push ad and brings it back itself when it closes.
  DailyRewardSystem* dailyRewards = DailyRewardSystem::InstanceIfAny();
  if (dailyRewards && dailyRewards->PopUpOpened) return;
  ZorvAdsManager::showZorvPushItem();
}

void StartScreen::OnDisable() { ZorvAdsManager::hideZorvPushItem(); }

}  // namespace game
