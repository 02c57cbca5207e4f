/*
 * Drives the ad coroutines of AdPlaySequenceSystem frame by frame and checks how long the game
 * stays halted and whether the continuation runs with a reward. The fixture fetches the system and
 * the GameManager after the base set-up; a test then picks a channel script where it needs one,
 * starts a coroutine and steps the world. Results come back through continuations, which mostly
 * write into optionals that stay empty until they have run. Time tolerances are given in sixtieths
 * of a second, because progress can only be seen after a step.
 */
#include "game/core/GameManager.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/ZorvAdsManager.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <optional>

namespace {

using game::AdPlaySequenceSystem;
using game::GameHaltState;
using game::GameManager;
using game::ZorvAdsManager;
using monetization_tests::MonetizationTest;

class AdPacing : public MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    ads = AdPlaySequenceSystem::Instance();
    manager = GameManager::Instance();
    world().Steps(2);  // past GameManager's start
  }
  GameHaltState Halt() const { return manager->HaltState; }
  // Starts a rewarded request; the continuation records CanReward and when it ran.
  void StartRewarded(std::optional<float> delay, const char* place) {
    // CanReward is copied at the moment of continuing, so the check does not depend on what
    // happens to the shared flag afterwards.
    auto done = [this] {
      continuedAt = world().Now();
      rewardOnContinue = ads->CanReward;
    };
    ads->StartCoroutine(delay ? ads->AdSequenceRV_ActionCompleted(*delay, place, done)
                              : ads->AdSequenceRV_ActionCompleted(place, done));
  }

  AdPlaySequenceSystem* ads = nullptr;
  GameManager* manager = nullptr;
  std::optional<double> continuedAt;
  std::optional<bool> rewardOnContinue;
};

TEST_F(AdPacing, LumoBreakPointsContinueAtOnceAndShowNothing) {
  bool continued = false;
  // No frame is stepped before the check, so the continuation has to run inside the call itself.
  // The later call passes null, which must be accepted too.
  EXPECT_FALSE(game::LumoManager::Instance()->ShowInterstitialAd("boxFinished", [&continued] { continued = true; }));
  EXPECT_TRUE(continued);
  EXPECT_FALSE(Channel().CurrentAd());
  EXPECT_FALSE(game::LumoManager::Instance()->ShowInterstitialAd("undo", nullptr));
}

TEST_F(AdPacing, ABreakPointHaltsForItsDelayThenContinuesAfterAFurtherPause) {
  const double start = world().Now();
  std::optional<double> halted, continued;
  // The halt is expected before any step, so the coroutine must run up to its first wait inside
  // StartCoroutine.
  ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted(1.0f, "unlockedItem", [&] { continued = world().Now(); }));
  EXPECT_EQ(Halt(), GameHaltState::HaltTheGame);
  // The 3 s limit turns a continuation that never comes into a failed assertion instead of an
  // endless loop.
  while (!continued && world().Now() - start < 3) {
    world().Step();
    if (!halted && Halt() != GameHaltState::HaltTheGame) halted = world().Now();
  }
  ASSERT_TRUE(halted && continued);
  // With a delay of 1.0 s the halt ends at about 1.0 s and the continuation follows at about 1.15
  // s. Both are sampled after whole steps, hence the slack.
  EXPECT_NEAR(*halted - start, 1.0, 2.5 / 60);
  EXPECT_NEAR(*continued - *halted, 0.15, 2.5 / 60);
  EXPECT_EQ(Halt(), GameHaltState::none);
  EXPECT_FALSE(Channel().CurrentAd()) << "break points never reach the channel";
}

TEST_F(AdPacing, TwoBreakPointsInOneFrameBothContinueAndLeaveTheGameReleased) {
  for (const std::optional<float> secondDelay : {std::optional<float>(), std::optional<float>(0.75f)}) {
    SCOPED_TRACE(secondDelay ? "second after 0.75 s" : "both at once");
    int continued = 0;
    auto count = [&continued] { ++continued; };
    ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted("undo", count));
    ads->StartCoroutine(secondDelay ? ads->AdSequenceInter_ActionCompleted(*secondDelay, "threeItemsFinished", count)
                                    : ads->AdSequenceInter_ActionCompleted("reload", count));
    // The slower pair needs about 0.75 + 0.15 = 0.9 s, so 1.2 s is enough for both passes.
    world().StepSeconds(1.2);
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(Halt(), GameHaltState::none);
  }
}

TEST_F(AdPacing, OnChannelsThatSkipAdsTheRewardIsKnownAtTheShowCallAndGranted) {
  for (const char* name : {"sucai", "common"}) {
    SCOPED_TRACE(name);
    UseChannelNamed(name);
    // Without the reset, the second pass could be satisfied by the time the first one recorded.
    continuedAt.reset();
    const double start = world().Now();
    StartRewarded(0.5f, ZorvAdsManager::celebration);
    EXPECT_FALSE(ads->CanReward);
    EXPECT_EQ(Halt(), GameHaltState::HaltTheGame);
    // The small margin keeps rounding in the clock from adding one more pass at 0.5 s, when the
    // halt may already be over.
    while (world().Now() - start < 0.5 - 1e-6) {
      EXPECT_EQ(Halt(), GameHaltState::HaltTheGame);
      world().Step();
    }
    EXPECT_TRUE(ads->CanReward) << "set in the frame of the show call";
    world().StepSeconds(0.1);
    ASSERT_TRUE(continuedAt);
    EXPECT_TRUE(*rewardOnContinue);
    EXPECT_EQ(Halt(), GameHaltState::none);
  }
}

TEST_F(AdPacing, AFailedOrMissingVideoContinuesWithoutRewardAndReleasesTheGame) {
  struct Case {
    const char* name;
    const char* settings;
  };
  for (const Case& c : {Case{"failed", R"({"adDefaults": {"result": "fail", "seconds": 1}})"},
                        Case{"not ready", R"({"adDefaults": {"ready": false}})"}}) {
    SCOPED_TRACE(c.name);
    UseChannel(c.settings);
    continuedAt.reset();
    StartRewarded(std::nullopt, ZorvAdsManager::skin_mfzs);
    // The failing video runs for 1 s before its answer, so 1.5 s covers both cases.
    world().StepSeconds(1.5);
    ASSERT_TRUE(continuedAt);
    EXPECT_FALSE(*rewardOnContinue);
    EXPECT_EQ(Halt(), GameHaltState::none);
  }
}

TEST_F(AdPacing, TheGameStaysHaltedWhileTheVideoRunsAndIsRewardedAfterIt) {
  UseChannel(R"({"adDefaults": {"seconds": 2}})");
  const double start = world().Now();
  StartRewarded(0.5f, ZorvAdsManager::dj_mfzs);
  // The 0.5 s delay plus the 2 s video ends at 2.5 s. The test looks just before, at 2.4 s, and
  // just after, at 2.6 s.
  world().StepSeconds(2.4);
  EXPECT_EQ(Halt(), GameHaltState::HaltTheGame);
  EXPECT_FALSE(continuedAt);
  world().StepSeconds(0.2);
  ASSERT_TRUE(continuedAt);
  EXPECT_NEAR(*continuedAt - start, 2.5, 3.0 / 60);
  EXPECT_TRUE(*rewardOnContinue);
  EXPECT_EQ(Halt(), GameHaltState::none);
}

TEST_F(AdPacing, ABreakPointReleasedDuringAVideoDoesNotCostTheReward) {
  UseChannel(R"({"adDefaults": {"seconds": 2}})");
  StartRewarded(std::nullopt, ZorvAdsManager::sign_mfzs);
  world().StepSeconds(0.5);
  // The break point starts 0.5 s into the 2 s video and has another 0.5 s to finish. The last wait
  // brings the total to 2.2 s, past the end of the video.
  ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted("midLevel", nullptr));
  world().StepSeconds(0.5);
  EXPECT_FALSE(continuedAt) << "the video is still showing";
  world().StepSeconds(1.2);
  ASSERT_TRUE(continuedAt);
  EXPECT_TRUE(*rewardOnContinue);
  EXPECT_EQ(Halt(), GameHaltState::none);
}

}  // namespace
