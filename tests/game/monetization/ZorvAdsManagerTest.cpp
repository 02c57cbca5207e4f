/*
 * Drives the static ad manager against the desktop channel, whose JSON settings decide which ads
 * are ready, how long they run and how they end. Requests go in through the manager, and the
 * outcome is read from the callbacks, the channel's current ad and statistics, the log and an
 * icon's active state. Refusals and skipped ads answer inside the call, while a played ad answers
 * only after the World has been stepped past its length. The manager's flags and the development
 * switches are static, so a loop over several cases has to set or clear them again for each one.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/RefreshADIcon.h"
#include "game/monetization/ZorvAdsManager.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using game::DevOptions;
using game::ZorvAdsManager;
using monetization_tests::MonetizationTest;

// Each test gets a new fixture object, so `rewarded` starts empty; a test that loops over cases
// has to clear it itself.
class ZorvAds : public MonetizationTest {
 protected:
  // Requests a rewarded video and records what its callback is told.
  void RequestRewarded(const std::string& place) {
    // Capturing `this` lets an answer that comes several frames later still land in the fixture.
    ZorvAdsManager::showRewarded(place, [this](bool earned, bool playAgain) { rewarded.emplace_back(earned, playAgain); });
  }
  // One pair for each callback in order of arrival, `earned` first and `playAgain` second, so
  // comparing the whole vector also proves how often the callback ran.
  std::vector<std::pair<bool, bool>> rewarded;
};

TEST_F(ZorvAds, SkippedAdsGrantAtOnceWithoutAskingTheChannel) {
  struct Case {
    const char* name;
    const char* channel;
    bool noAds;
  };
  // Two independent reasons to skip ads: the switch on an otherwise ordinary channel, and two
  // channel names that skip them with the switch off.
  for (const Case& c : {Case{"no-ads switch", "oppo", true}, Case{"common", "common", false},
                        Case{"sucai", "sucai", false}}) {
    SCOPED_TRACE(c.name);
    rewarded.clear();
    // Assigned in every round, because the first row's true would otherwise stay in force and hide
    // what the channel names do on their own.
    DevOptions::NoAds = c.noAds;
    // Not even an ad ready: the reward is granted anyway.
    UseChannel(std::string(R"({"adDefaults": {"ready": false}, "channel": ")") + c.channel + "\"}");
    EXPECT_TRUE(ZorvAdsManager::isRewardedAvailableImmediately_event(ZorvAdsManager::dj_mfzs));
    RequestRewarded(ZorvAdsManager::dj_mfzs);
    EXPECT_EQ(rewarded, (std::vector<std::pair<bool, bool>>{{true, false}})) << "granted inside the call";
    EXPECT_FALSE(Channel().CurrentAd());
    // The availability query answered true, yet without the event that the same query sends when a
    // real video is ready.
    EXPECT_EQ(StatisticsNamed("ad_video_ready"), 0);

    bool closed = false;
    // Two different answers: the return value is false because no ad opened, while the callback
    // gets true so that the caller can carry on. `closed` starts false, so a callback that never
    // ran would fail the check.
    EXPECT_FALSE(ZorvAdsManager::showInterstitial(ZorvAdsManager::game_win, [&closed](bool ok) { closed = ok; }));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Channel().CurrentAd());
    world().Step();
  }
}

TEST_F(ZorvAds, ARewardedVideoIsOpenedThroughTheChannelAndAnswersLater) {
  // Ads last one second by default; the entry for skin_mfzs changes only its result, so the second
  // request below fails after the same wait.
  UseChannel(R"({"adDefaults": {"seconds": 1}, "ads": {"skin_mfzs": {"result": "fail"}}})");
  EXPECT_TRUE(ZorvAdsManager::isRewardedAvailableImmediately_event(ZorvAdsManager::sign_mfzs));
  // The availability query itself sends the event, with the placement as `ad_pos`, before any
  // video has been requested.
  ASSERT_EQ(StatisticsNamed("ad_video_ready"), 1);
  EXPECT_EQ(Channel().Statistics().back().params.at("ad_pos"), "sign_mfzs");

  engine::LogCapture log;
  RequestRewarded(ZorvAdsManager::sign_mfzs);
  EXPECT_TRUE(log.Contains("准备打开视频sign_mfzs"));
  // Still empty right after the request: with a real ad the answer waits until the ad has ended.
  EXPECT_TRUE(rewarded.empty());
  ASSERT_TRUE(Channel().CurrentAd());
  // A tenth of a second beyond the ad's length, so that frame rounding cannot leave it open.
  world().StepSeconds(1.1);
  EXPECT_EQ(rewarded, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_TRUE(log.Contains("打开视频成功,二次广告：false"));

  RequestRewarded(ZorvAdsManager::themeLevel);  // the customisation placement, set to fail
  world().StepSeconds(1.1);
  // The first answer is still in the vector, so only the last entry belongs to this request.
  EXPECT_EQ(rewarded.back(), std::make_pair(false, false));
  EXPECT_TRUE(log.Contains("打开视频失败"));
}

TEST_F(ZorvAds, NoVideoReadyTellsTheCallerAtOnce) {
  UseChannel(R"({"ads": {"dj_mfzs": {"ready": false}}})");
  engine::LogCapture log;
  EXPECT_FALSE(ZorvAdsManager::isRewardedAvailableImmediately_event(ZorvAdsManager::dj_mfzs));
  // A query that answers false sends no event, so the statistic counts only videos that could have
  // been offered.
  EXPECT_EQ(StatisticsNamed("ad_video_ready"), 0);
  RequestRewarded(ZorvAdsManager::dj_mfzs);
  // No frame has been stepped since the request, so the refusal arrived inside the call. Unlike a
  // skipped ad, it earns nothing.
  EXPECT_EQ(rewarded, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_TRUE(log.Contains("准备打开视频 视频没有准备好dj_mfzs"));
  EXPECT_TRUE(log.Contains("广告是否准备好：dj_mfzs,false"));
  EXPECT_FALSE(Channel().CurrentAd());
}

TEST_F(ZorvAds, TheDevelopmentBuildReportsTheDebugKeysReadiness) {
  // In this mode readiness follows `isInternetReady`: the answer turns from false to true with
  // that flag alone, while the channel's settings stay as they were.
  DevOptions::DevBuild = true;
  EXPECT_FALSE(ZorvAdsManager::isRewardedAvailable(ZorvAdsManager::skin_mfzs));
  ZorvAdsManager::isInternetReady = true;
  EXPECT_TRUE(ZorvAdsManager::isRewardedAvailable(ZorvAdsManager::skin_mfzs));
}

TEST_F(ZorvAds, InterstitialsShowOnlyWhereTheChannelOpensThemAndNotDuringThePause) {
  // The channel opens game_win from level 3. The level comes from the saved level number, so
  // storing 2 and then 3 is enough to move from closed to open.
  UseChannel(R"({"adDefaults": {"seconds": 0.5}, "ads": {"game_win": {"openFromLevel": 3}}})");
  engine::PlayerPrefs::SetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 2);
  std::vector<bool> closed;
  auto record = [&closed](bool ok) { closed.push_back(ok); };

  EXPECT_FALSE(ZorvAdsManager::showInterstitial(ZorvAdsManager::game_win, record));
  // A placement closed by level still answers its callback, with false and within the call.
  EXPECT_EQ(closed, std::vector<bool>{false});
  EXPECT_FALSE(Channel().CurrentAd()) << "closed at level 2";

  engine::PlayerPrefs::SetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 3);
  EXPECT_TRUE(ZorvAdsManager::showInterstitial(ZorvAdsManager::game_win, record));
  ASSERT_TRUE(Channel().CurrentAd());
  EXPECT_EQ(Channel().CurrentAd()->placement, "game_win");
  // The ad lasts 0.5 seconds, so its closing callback has come by 0.6 and adds the true.
  world().StepSeconds(0.6);
  EXPECT_EQ(closed, (std::vector<bool>{false, true}));

  // Starts the pause between interstitials. It still holds after 9.5 seconds and is over after 9.5
  // + 0.6 = 10.1, which places its end between the two.
  ZorvAdsManager::SetInterstitialTime();
  world().StepSeconds(9.5);
  EXPECT_FALSE(ZorvAdsManager::showInterstitial(ZorvAdsManager::game_win, record));
  // The pause differs from a placement closed by level: it returns false and leaves the callback
  // uncalled, so a caller must look at the return value to know whether to go on.
  EXPECT_EQ(closed.size(), 2u) << "no callback during the pause";
  EXPECT_FALSE(Channel().CurrentAd());
  world().StepSeconds(0.6);
  EXPECT_TRUE(ZorvAdsManager::showInterstitial(ZorvAdsManager::game_win));
}

TEST_F(ZorvAds, StartShowsTheBannerAfterTwoSecondsReportsLoadingAndFetchesTheConfiguration) {
  UseChannel(R"({"config": {"jg": "45"}})");
  engine::LogCapture log;
  // Creating the manager is what sets off its start-up work; the first step then reports loading,
  // while the banner waits for the two seconds stepped afterwards.
  ZorvAdsManager::Instance();
  world().Step();
  EXPECT_EQ(StatisticsNamed("app_loading_show"), 1);
  EXPECT_FALSE(Channel().IsBannerShown());
  world().StepSeconds(2.0);
  EXPECT_TRUE(Channel().IsBannerShown());
  EXPECT_TRUE(log.Contains("GetGameParamInfo,result: true,jg:45"));

  // Hidden first, so that the last check can only pass if `showBanner` itself does nothing under
  // the no-ads switch.
  ZorvAdsManager::hideBanner();
  EXPECT_FALSE(Channel().IsBannerShown());
  DevOptions::NoAds = true;
  ZorvAdsManager::showBanner();
  EXPECT_FALSE(Channel().IsBannerShown());
}

class VideoIconSwitch : public ZorvAds {
 protected:
  // The tests make the icon before the manager, so that it is already in place when the switch's
  // answer arrives.
  engine::GameObject* Icon() {
    engine::GameObject* icon = MakeObject("video icon");
    icon->AddComponent<game::RefreshADIcon>();
    world().Wake(icon);
    return icon;
  }
};

TEST_F(VideoIconSwitch, AnUnreadableSwitchIsTriedFourTimesThreeSecondsApartThenIconsShow) {
  // The value "2" is neither of the two the switch knows, so each fetch counts as a failure.
  UseChannel(R"({"switches": {"vlogo": "2"}})");
  engine::GameObject* icon = Icon();
  engine::LogCapture log;
  ZorvAdsManager::Instance();
  std::vector<double> failures;
  // Four failures three seconds apart span nine seconds. 60 * 14 = 840 frames, 14 seconds at 60 a
  // second, leave time for a fifth, so the count of four also proves that the retries stop.
  for (int frame = 0; frame < 60 * 14; ++frame) {
    const int before = log.Count("视频图标 获取失败");
    world().Step();
    // The log carries no times here, so a rise in the count across one step dates the failure to
    // that frame.
    if (log.Count("视频图标 获取失败") > before) failures.push_back(world().Now());
  }
  ASSERT_EQ(failures.size(), 4u);
  // 0.05 seconds is three frames at 60 a second, enough for a wait that ends on a frame boundary.
  for (std::size_t i = 1; i < failures.size(); ++i) EXPECT_NEAR(failures[i] - failures[i - 1], 3.0, 0.05);
  EXPECT_TRUE(log.Contains("视频图标 获取失败4"));
  EXPECT_TRUE(log.Contains("视频图标开关:true"));
  EXPECT_TRUE(ZorvAdsManager::showADIcon);
  EXPECT_TRUE(icon->ActiveSelf());
}

TEST_F(VideoIconSwitch, IconsFollowTheSwitchAndHideInTheDevelopmentBuild) {
  struct Case {
    const char* vlogo;
    bool dev;
    bool shown;
  };
  // The last row has the switch on, so its hidden icon can only come from the development build.
  for (const Case& c : {Case{"0", false, false}, Case{"1", false, true}, Case{"1", true, false}}) {
    SCOPED_TRACE(std::string(c.vlogo) + (c.dev ? " dev" : ""));
    // Destroyed before the next World is built; assigning directly would construct the new one
    // while the old one was still alive. The build flag is set in between, so the new World starts
    // with it.
    world_.reset();
    DevOptions::DevBuild = c.dev;
    world_ = std::make_unique<engine::World>();
    UseChannel(std::string(R"({"switches": {"vlogo": ")") + c.vlogo + "\"}}");
    engine::GameObject* icon = Icon();
    ZorvAdsManager::Instance();
    world().Steps(3);
    EXPECT_EQ(ZorvAdsManager::showADIcon, c.shown);
    EXPECT_EQ(icon->ActiveSelf(), c.shown);
    // A hidden icon still hears the switch: it shows again when the switch is settled on.
    ZorvAdsManager::showADIcon = true;
    // Raising the event by hand stands for a later answer of the switch and makes the icon read
    // the flag just set.
    ZorvAdsManager::OnGetADIconSwitch.Invoke();
    EXPECT_TRUE(icon->ActiveSelf());
  }
}

TEST_F(ZorvAds, StatisticsReportsCarryTheirParametersAsText) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing; their arguments are
    // literals that the expected texts repeat.
    void (*report)();
    const char* event;
    std::map<std::string, std::string> params;
    const char* logLine;
  };
  // Two rows are less regular: a win sends a score of "0" beside the level, though only the level
  // is passed, and `OnSelf_fixture` uses its first argument as the parameter's name, giving Room =
  // "4". A null log line means that the log is not checked.
  const std::vector<Case> cases = {
      {[] { ZorvAdsManager::OnLoading(); }, "app_loading_show", {}, "--OnLoading "},
      {[] { ZorvAdsManager::OnHome(); }, "app_home_show", {}, "--OnHome "},
      {[] { ZorvAdsManager::OnLevelStart(12); }, "level_start", {{"level", "12"}}, "--OnLevelStart level:12"},
      {[] { ZorvAdsManager::OnLevelWin(12); }, "level_finish", {{"level", "12"}, {"score", "0"}},
       "--OnLevelWin level:12"},
      {[] { ZorvAdsManager::OnSelf_inGame(7, 2); }, "self_inGame", {{"level", "7"}, {"complete", "2"}},
       "--self_inGame level:7, complete:2"},
      {[] { ZorvAdsManager::OnSelf_sign(3, 1); }, "self_daily", {{"days", "3"}, {"claim_way", "1"}},
       "--self_daily day:3, way:1"},
      {[] { ZorvAdsManager::OnSelf_fixture("Room", 4); }, "self_fixture", {{"Room", "4"}}, "--self_fixture Room,level:4"},
      {[] { ZorvAdsManager::OnShowRewardedVideoBtn("fast_mfzs"); }, "ad_video_ready", {{"ad_pos", "fast_mfzs"}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    engine::LogCapture log;
    c.report();
    ASSERT_FALSE(Channel().Statistics().empty());
    // Reports pile up in the channel over the rows, so only the latest one belongs to this case.
    EXPECT_EQ(Channel().Statistics().back().event, c.event);
    EXPECT_EQ(Channel().Statistics().back().params, c.params);
    if (c.logLine) {
      EXPECT_TRUE(log.Contains(c.logLine));
    }
  }
}

game::GameTimeController::DateTime LocalTime(int year, int month, int day, int hour) {
  using namespace std::chrono;
  // The first operand has to be a std::chrono::year for the slashes to build a date; with three
  // ints they would divide. The hours are added to local midnight, without any time zone
  // conversion.
  return local_days{std::chrono::year{year} / month / day} + hours{hour};
}

TEST_F(ZorvAds, InitDataTellsTheFirstStartOfADayAndStoresTheDate) {
  struct Case {
    const char* stored;  // null: absent
    bool first;
  };
  const auto now = LocalTime(2026, 3, 14, 9);
  // The stored day must be earlier than today to count as a first start, not merely different:
  // 2027-01-01 lies ahead of 2026-03-14 and gives false. Only the date part matters, so one
  // millisecond before midnight yesterday is still yesterday. Text that is no real date, such as
  // month 13, counts as absent.
  for (const Case& c : std::vector<Case>{{nullptr, true},
                                         {"2026-03-13", true},
                                         {"2026-03-14", false},
                                         {"2026-03-14 23:59:59.999", false},  // the network clock's form
                                         {"2026-03-13 23:59:59.999", true},
                                         {"2027-01-01", false},
                                         {"garbage", true},
                                         {"2026-13-45", true}}) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // `InitData` stores today's date on each call, so the previous row's result has to go before
    // this row's value is set.
    engine::PlayerPrefs::DeleteAll();
    if (c.stored) engine::PlayerPrefs::SetString(ZorvAdsManager::s_LastTimeEnterGameToday_Key, c.stored);
    ZorvAdsManager::InitData(now);
    EXPECT_EQ(ZorvAdsManager::IsFirstTimeEnterGameToday, c.first);
    EXPECT_EQ(ZorvAdsManager::TimeEnterGameToday, now);
    // Written back whatever was there, a future or unreadable date included, and in the short form
    // even if the long one was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ZorvAdsManager::s_LastTimeEnterGameToday_Key), "2026-03-14");
  }
}

}  // namespace
