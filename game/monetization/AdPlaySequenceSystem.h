#pragma once
// Plays an ad in the middle of a flow: halts the game, asks the ad facade, waits for the
// answer, releases the halt and runs the caller's continuation. For rewarded videos CanReward
// tells the continuation whether the reward was earned. The caller starts the routine on this
// singleton:
//
//   auto* ads = AdPlaySequenceSystem::Instance();
//   ads->StartCoroutine(ads->AdSequenceRV_ActionCompleted(0.5f, ZorvAdsManager::dj_mfzs, [] {
//     if (AdPlaySequenceSystem::Instance()->CanReward) Upgrade();
//   }));
#include "game/core/GenericSingleton.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

class AdPlaySequenceSystem : public GenericSingleton<AdPlaySequenceSystem> {
 public:
  static constexpr float kPauseAfterInterstitial = 0.15f;

  // Callers skip their interstitial break point (and act at once) when this is off.
  bool ShowInterAds = true;
  // False from the start of a rewarded request until its ad answers; then whether it earned.
  bool CanReward = false;

  engine::Routine AdSequenceInter_ActionCompleted(std::string location, std::function<void()> completed);
  engine::Routine AdSequenceInter_ActionCompleted(float delay, std::string location, std::function<void()> completed);
  engine::Routine AdSequenceRV_ActionCompleted(std::string location, std::function<void()> completed);
  engine::Routine AdSequenceRV_ActionCompleted(float delay, std::string location, std::function<void()> completed);

 private:
  engine::Routine InterstitialSequence(std::optional<float> delay, std::string location,
                                       std::function<void()> completed);
  engine::Routine RewardedSequence(std::optional<float> delay, std::string location,
                                   std::function<void()> completed);
};

}  // namespace game
