#include "game/monetization/AdPlaySequenceSystem.h"

#include "game/core/GameManager.h"
#include "game/monetization/LumoManager.h"

#include <memory>

namespace game {

namespace {
void SetHalt(GameHaltState state) { GameManager::Instance()->ChangeHaltState(state); }
}  // namespace

engine::Routine AdPlaySequenceSystem::AdSequenceInter_ActionCompleted(std::string location,
                                                                      std::function<void()> completed) {
  return InterstitialSequence(std::nullopt, std::move(location), std::move(completed));
}

engine::Routine AdPlaySequenceSystem::AdSequenceInter_ActionCompleted(float delay, std::string location,
                                                                      std::function<void()> completed) {
  return InterstitialSequence(delay, std::move(location), std::move(completed));
}

engine::Routine AdPlaySequenceSystem::AdSequenceRV_ActionCompleted(std::string location,
                                                                   std::function<void()> completed) {
  return RewardedSequence(std::nullopt, std::move(location), std::move(completed));
}

engine::Routine AdPlaySequenceSystem::AdSequenceRV_ActionCompleted(float delay, std::string location,
                                                                   std::function<void()> completed) {
  return RewardedSequence(delay, std::move(location), std::move(completed));
}

engine::Routine AdPlaySequenceSystem::InterstitialSequence(std::optional<float> delay, std::string location,
                                                           std::function<void()> completed) {
  SetHalt(GameHaltState::HaltTheGame);
  if (delay) co_await engine::Seconds(*delay);
  // Each sequence waits for its own answer rather than for the shared flag: the first sequence
  // to see the release resets the flag, and a second one waiting for the flag would never go on.
  auto answered = std::make_shared<bool>(false);
  LumoManager::Instance()->ShowInterstitialAd(location, [answered] {
    *answered = true;
    SetHalt(GameHaltState::UnHaltTheGame);
  });
  co_await engine::Until([&answered] { return *answered; });
  SetHalt(GameHaltState::none);
  co_await engine::Seconds(kPauseAfterInterstitial);
  if (completed) completed();
}

engine::Routine AdPlaySequenceSystem::RewardedSequence(std::optional<float> delay, std::string location,
                                                       std::function<void()> completed) {
  CanReward = false;
  SetHalt(GameHaltState::HaltTheGame);
  if (delay) co_await engine::Seconds(*delay);
  // Waiting for its own answer also keeps a break point released meanwhile from ending this
  // wait before the reward is known.
  auto answered = std::make_shared<bool>(false);
  LumoManager::Instance()->ShowRewardingAd(location, [self = engine::Ref<AdPlaySequenceSystem>(this),
                                                      answered](bool shouldReward) {
    if (self) self->CanReward = shouldReward;
    *answered = true;
    SetHalt(GameHaltState::UnHaltTheGame);
  });
  co_await engine::Until([&answered] { return *answered; });
  SetHalt(GameHaltState::none);
  if (completed) completed();
}

}  // namespace game
