/*
 * Opens ads through ADManager and steps the world to see which result the desktop channel
 * delivers, and on which frame. JSON settings decide how a placement behaves, and the fixture
 * collects the callbacks in one list. Headless runs answer by themselves after the configured
 * time, while interactive ones wait for Watch or Close. Answers arrive on a later frame and not
 * inside the call, so the tests step the world before they look for one.
 */
#include "channel/ADManager.h"
#include "tests/channel/ChannelTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

using channel::ADManager;
using channel::ADResult;
using channel::AdKind;

struct Answer {
  ADResult result;
  bool playAgain;
  double at;  // game time of the answer
};

class DesktopChannelAds : public channel_tests::ChannelTest {
 protected:
  // Opens the ad and records its answers.
  void Open(const std::string& placement) {
    // The callback stamps the game time at delivery, which lets tests measure the delay from the
    // moment of opening. It captures the fixture, so the fixture must outlive any pending answer.
    ADManager::OpenAd(placement, [this](ADResult result, const channel::ADInfo& info) {
      answers.push_back({result, info.GetIsPlayAgain(), world().Now()});
    });
  }
  std::vector<Answer> answers;
};

TEST_F(DesktopChannelAds, HeadlessAnswersByItsSettingsAfterTheConfiguredTimeNeverInsideTheCall) {
  struct Case {
    const char* name;
    const char* settings;
    const char* placement;
    ADResult result;
    bool playAgain;
    // Expected delay in game seconds; 0.0 still means a later frame.
    double after;
  };
  const std::vector<Case> cases = {
      {"rewarded success", R"({"adDefaults": {"seconds": 1}})", "skin_mfzs", ADResult::Success, false, 1.0},
      {"rewarded fail", R"({"ads": {"skin_mfzs": {"result": "fail", "seconds": 0.5}}})", "skin_mfzs",
       ADResult::Failed, false, 0.5},
      {"second video", R"({"ads": {"dj_mfzs": {"playAgain": true, "seconds": 2}}})", "dj_mfzs",
       ADResult::Success, true, 2.0},
      {"interstitial", R"({"adDefaults": {"seconds": 0.25}})", "game_win", ADResult::Success, false, 0.25},
      {"not ready", R"({"ads": {"sign_mfzs": {"ready": false}}})", "sign_mfzs", ADResult::NotReady, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and would otherwise carry the previous case's answer into
    // this one.
    answers.clear();
    UseSettings(c.settings);
    const double start = world().Now();
    Open(c.placement);
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    // The extra half second gives the zero-delay case frames to answer in, and would also expose a
    // second answer.
    world().StepSeconds(c.after + 0.5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, c.result);
    EXPECT_EQ(answers[0].playAgain, c.playAgain);
    EXPECT_GE(answers[0].at - start, c.after - 1e-6);
    // Two frames of slack at 60 frames a second: a one-second ad may answer between 1.0 and about
    // 1.033 s.
    EXPECT_LE(answers[0].at - start, c.after + 2.0 / 60.0);
    // The ad must be gone before the next case opens its own, since a second full-screen ad is
    // refused.
    EXPECT_FALSE(Channel().CurrentAd());
  }
}

TEST_F(DesktopChannelAds, ASecondFullScreenAdWhileOneShowsIsNotReady) {
  UseSettings(R"({"adDefaults": {"seconds": 1}})");
  Open("skin_mfzs");
  // The refusal overtakes the running ad: the second request is answered on the next frame, the
  // first about a second later, so answers[0] belongs to game_win.
  Open("game_win");
  world().Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, ADResult::NotReady);
  world().StepSeconds(1.1);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].result, ADResult::Success);
}

TEST_F(DesktopChannelAds, InTheWindowTheAdWaitsForThePlayer) {
  UseSettings(R"({"adDefaults": {"seconds": 2, "playAgain": true}})");
  Channel().SetInteractive(true);
  Open("fast_mfzs");
  world().StepSeconds(1.0);
  auto ad = Channel().CurrentAd();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->placement, "fast_mfzs");
  EXPECT_EQ(ad->kind, AdKind::Rewarded);
  // One of the two seconds has passed, and the tolerance covers three frames.
  EXPECT_NEAR(ad->secondsLeft, 1.0f, 0.05f);
  EXPECT_FALSE(ad->canClose);
  EXPECT_FALSE(ad->canWatchAgain);

  // This brings the total to 2.5 s, past the two-second ad; a headless run would have answered by
  // now.
  world().StepSeconds(1.5);
  ad = Channel().CurrentAd();
  ASSERT_TRUE(ad) << "waits for the player once the time is up";
  EXPECT_TRUE(ad->canClose);
  EXPECT_TRUE(ad->canWatchAgain);
  EXPECT_TRUE(answers.empty());

  // Watching again restarts the countdown at the full two seconds and takes the close option away
  // until it runs out.
  Channel().Watch();
  ad = Channel().CurrentAd();
  EXPECT_FALSE(ad->canClose);
  EXPECT_NEAR(ad->secondsLeft, 2.0f, 0.05f);
  world().StepSeconds(2.1);
  Channel().Close();
  EXPECT_TRUE(answers.empty()) << "the answer comes on the next frame";
  world().Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, ADResult::Success);
  EXPECT_TRUE(answers[0].playAgain);
  EXPECT_FALSE(Channel().CurrentAd());
}

TEST_F(DesktopChannelAds, ClosingARewardedVideoEarlyFailsButAnInterstitialClosesAnyTime) {
  UseSettings(R"({"adDefaults": {"seconds": 5}})");
  Channel().SetInteractive(true);
  Open("skin_mfzs");
  world().Step();
  Channel().Close();
  // The second Close must not add another answer; the count of two at the end covers both ads
  // together.
  Channel().Close();
  world().Steps(2);
  Open("game_fail");
  world().Step();
  // One frame into a five-second interstitial it can already be closed, and closing it then still
  // counts as Success.
  EXPECT_TRUE(Channel().CurrentAd()->canClose);
  Channel().Close();
  world().Step();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].result, ADResult::Failed);
  EXPECT_EQ(answers[1].result, ADResult::Success);
}

TEST_F(DesktopChannelAds, InterstitialsOpenFromTheirConfiguredLevel) {
  UseSettings(R"({"ads": {"game_win": {"openFromLevel": 3}}})");
  // The configured level is included: with openFromLevel 3, level 2 is refused and level 3
  // accepted. A placement without an entry is open from level 1.
  EXPECT_FALSE(ADManager::IsAdBeOpenInLevel("game_win", 2));
  EXPECT_TRUE(ADManager::IsAdBeOpenInLevel("game_win", 3));
  EXPECT_TRUE(ADManager::IsAdBeOpenInLevel("level_win", 1));
}

TEST_F(DesktopChannelAds, BannerAndNativeAdsShowAndClose) {
  UseSettings(R"({"ads": {"mini_video": {"ready": false}}})");
  ADManager::OpenAd("banner");
  EXPECT_TRUE(Channel().IsBannerShown());
  ADManager::CloseAd("banner");
  EXPECT_FALSE(Channel().IsBannerShown());

  const engine::Rect rect{10, 20, 300, 200};
  ADManager::OpenYsAd(rect, "load_msg");
  EXPECT_EQ(Channel().NativeAds().at("load_msg"), rect);
  ADManager::OpenYsAd(rect, "mini_video");
  // Neither call shows the ad while its placement is not ready. The waiting request takes effect
  // on the first step after the settings change, with no further call.
  ADManager::OpenYsAdWhenReady(rect, "mini_video");
  EXPECT_EQ(Channel().NativeAds().count("mini_video"), 0u);
  UseSettings("{}");  // the push video has loaded
  world().Step();
  EXPECT_EQ(Channel().NativeAds().count("mini_video"), 1u);
  ADManager::CloseAd("load_msg");
  EXPECT_EQ(Channel().NativeAds().count("load_msg"), 0u);
}

TEST_F(DesktopChannelAds, MessageAdReportsOpenAndCloseOnLaterFrames) {
  std::vector<std::string> calls;
  // Builds a callback that notes its label with the result, such as "open:Success". The label is
  // captured by value because the parameter is gone once record returns; calls is captured by
  // reference and outlives the callbacks.
  auto record = [&calls](const char* what) {
    return [&calls, what](ADResult result, const channel::ADInfo&) {
      calls.push_back(std::string(what) + ":" + channel::ToString(result));
    };
  };
  const engine::Rect show{0, 0, 400, 100};
  // The close callback comes before the open callback in the argument list.
  ADManager::ShowMsgAD("load_msg", show, {{0, 0, 50, 50}}, record("close"), record("open"));
  EXPECT_TRUE(calls.empty());
  world().Step();
  EXPECT_EQ(calls, std::vector<std::string>{"open:Success"});
  ASSERT_TRUE(Channel().CurrentMessageAd());
  EXPECT_EQ(Channel().CurrentMessageAd()->clickRects.size(), 1u);
  ADManager::CloseMSGAD("load_msg");
  world().Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"open:Success", "close:Success"}));

  UseSettings(R"({"ads": {"load_msg": {"ready": false}}})");
  ADManager::ShowMsgAD("load_msg", show, {}, record("close"), record("open"));
  world().Step();
  // A message ad that is not ready reports through the open callback, and no current ad is left
  // behind.
  EXPECT_EQ(calls.back(), "open:NotReady");
  EXPECT_FALSE(Channel().CurrentMessageAd());
}

TEST_F(DesktopChannelAds, NativeDataIsJsonOfThePlacementsContent) {
  UseSettings(R"({"ads": {"load_msg": {"nativeId": 7, "title": "T", "desc": "一份\"便当\"", "button": "B"}}})");
  // This parse throws on malformed text, so the quotes inside desc must come out escaped.
  const auto data = nlohmann::json::parse(ADManager::GetNativeData("load_msg"));
  EXPECT_EQ(data.at("id"), 7);
  EXPECT_EQ(data.at("title"), "T");
  EXPECT_EQ(data.at("desc"), "一份\"便当\"");
  EXPECT_EQ(data.at("button"), "B");
}

}  // namespace
