#pragma once
// The ad facade of gameplay: rewarded videos by placement, and interstitial break points that
// let the flow go on at once.
#include "game/core/GenericSingleton.h"

#include <functional>
#include <string>

namespace game {

class LumoManager : public GenericSingleton<LumoManager> {
 public:
  bool IsRewardAdReady(const std::string& place);
  // onComplete(reward earned); always true.
  bool ShowRewardingAd(const std::string& place, std::function<void(bool)> onComplete);
  // Shows nothing: the flow continues at once. Always false.
  bool ShowInterstitialAd(const std::string& location, std::function<void()> onContinueAction);
};

}  // namespace game
