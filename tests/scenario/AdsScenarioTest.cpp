// The ads of a fresh game booted headless, as the player and the publisher see them: what the ad
// facade does at start-up, the ad areas the scenes give the channel, the bonus panel after a
// second video, the back key's exit dialog, and the development build's videos.
#include "channel/DesktopChannel.h"
#include "content/ui/AdSystems.h"
#include "content/ui/ChannelPanels.h"
#include "content/ui/ExitDialog.h"
#include "engine/input/InputSimulator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/debug/DevOptions.h"
#include "game/monetization/AdDoubleVideoRewardPanel.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/OriginAdsRect.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/monetization/ZorvMsgItem.h"
#include "game/monetization/ZorvPushItem.h"
#include "game/progression/DailyRewardSystem.h"
#include "tests/scenario/BootedGameTest.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using engine::PlayerPrefs;
using game::ZorvAdsManager;

class AdsInTheRealScenes : public testing_support::BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    statistics_ = std::filesystem::temp_directory_path() / ("bento-ads-statistics-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(statistics_);
    Channel().SetStatisticsFile(statistics_);
  }
  void TearDown() override {
    BootedGameTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove(statistics_, ignored);
  }

  channel::DesktopChannel& Channel() { return channel::DesktopChannel::Get(); }
  // Before the main scene has loaded, so the ad facade starts with these answers.
  void UseChannel(const std::string& json) { Channel().UseSettings(channel::ChannelSettings::Parse(json, "test")); }
  std::string StatisticsFileText() const {
    std::ifstream in(statistics_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int Coins() { return PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0); }
  bool NativeAdShown(const char* placement) { return Channel().NativeAds().count(placement) > 0; }
  void UntilStartScreen() {
    ASSERT_TRUE(world().StepUntil(
        [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600));
    world().StepSeconds(1.0);  // the start screen finishes coming in
  }
  // After the first box the daily reward opens by itself; its claim leaves the offer of the
  // next day's reward for a video.
  void ClaimTheFirstDailyReward() {
    PlayBox();
    ASSERT_TRUE(world().StepUntil([] {
      auto* rewards = game::DailyRewardSystem::InstanceIfAny();
      return rewards && rewards->PopUpOpened;
    }, 600)) << "the daily reward did not open before the second box";
    world().StepSeconds(0.3);
    ASSERT_TRUE(engine::UIClick::Tap("DailyRewardClaimButton", world()));
    world().StepSeconds(1.5);  // the claimed coins land
  }
  // Watches the next day's reward video to its end.
  void WatchTheNextDayVideo() {
    ASSERT_TRUE(engine::UIClick::Tap(kNextDayVideoButton, world()));
    ASSERT_TRUE(world().StepUntil([&] { return Channel().CurrentAd().has_value(); }, 60));
    EXPECT_EQ(Channel().CurrentAd()->placement, ZorvAdsManager::sign_mfzs);
    ASSERT_TRUE(world().StepUntil([&] { return !Channel().CurrentAd(); }, 600));
  }
  void PressKey(engine::KeyCode key) { engine::InputSimulator(world()).KeyTap(key); }

  static constexpr const char* kNextDayVideoButton = "DailyRewardNextDayRvButton";
  static constexpr const char* kBonusPanel = "AdDoubleVideoRewardPanel";

 private:
  std::filesystem::path statistics_;
};

TEST_F(AdsInTheRealScenes, AtStartUpTheFacadeReportsLoadingReadsItsSwitchAndConfigurationAndShowsTheBanner) {
  UseChannel(R"({"config": {"jg": "30"}, "switches": {"vlogo": "0"}})");
  engine::LogCapture log;
  ASSERT_TRUE(world().StepUntil([] { return ZorvAdsManager::InstanceIfAny() != nullptr; }, 120));
  // Placed by the main scene beside the facade, not made on first use by whoever asks first.
  EXPECT_NE(game::LumoManager::InstanceIfAny(), nullptr);
  EXPECT_NE(game::AdPlaySequenceSystem::InstanceIfAny(), nullptr);

  UntilStartScreen();
  EXPECT_NE(StatisticsFileText().find("\"app_loading_show\""), std::string::npos) << StatisticsFileText();
  EXPECT_TRUE(log.Contains("GetGameParamInfo,result: true,jg:30"));
  EXPECT_TRUE(log.Contains("视频图标开关:false"));
  EXPECT_FALSE(ZorvAdsManager::showADIcon);
  EXPECT_FALSE(Channel().IsBannerShown()) << "the banner comes 2 s after start";
  world().StepSeconds(1.5);
  EXPECT_TRUE(Channel().IsBannerShown());

  // The first start of the day is recorded under today's date.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char today[16];
  std::strftime(today, sizeof today, "%Y-%m-%d", &local);
  // The network clock stores the same key with the time of day after the date; only the date counts.
  EXPECT_EQ(PlayerPrefs::GetString(ZorvAdsManager::s_LastTimeEnterGameToday_Key).substr(0, 10), today);
  EXPECT_TRUE(ZorvAdsManager::IsFirstTimeEnterGameToday);
}

TEST_F(AdsInTheRealScenes, TheAdAreasOfTheSceneAreWhereTheChannelDrawsThePushNativeAndMessageAds) {
  UseChannel(R"({"ads": {"load_msg": {"desc": "今日便当推荐"}}})");
  UntilStartScreen();
  ZorvAdsManager* ads = ZorvAdsManager::Instance();
  ASSERT_TRUE(NativeAdShown(ZorvAdsManager::mini_video)) << "the start screen shows the push item";
  EXPECT_EQ(Channel().NativeAds().at(ZorvAdsManager::mini_video), ads->zorvPushItem->content->GetScreenRect());

  // A pop-up over the start screen trades the push item for the native ad.
  ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsButtonName, world()));
  EXPECT_FALSE(NativeAdShown(ZorvAdsManager::mini_video));
  ASSERT_TRUE(NativeAdShown(ZorvAdsManager::load_msg));
  EXPECT_EQ(Channel().NativeAds().at(ZorvAdsManager::load_msg), ads->originAds->realTrans->GetScreenRect());
  ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsCloseButtonName, world()));
  EXPECT_FALSE(NativeAdShown(ZorvAdsManager::load_msg));
  EXPECT_TRUE(NativeAdShown(ZorvAdsManager::mini_video));

  // The message item shows the ad's text on its card while the ad is up.
  game::ZorvMsgItem* message = ads->zorvMsgItem.Get();
  ASSERT_NE(message, nullptr);
  EXPECT_FLOAT_EQ(message->GetTransform()->GetLocalScale().x, 0.0f) << "hidden until an ad opens";
  ZorvAdsManager::showMsgPushItem();
  world().Step();
  ASSERT_TRUE(Channel().CurrentMessageAd());
  EXPECT_EQ(Channel().CurrentMessageAd()->showRect, message->showRect->GetScreenRect());
  EXPECT_FLOAT_EQ(message->GetTransform()->GetLocalScale().x, 1.0f);
  EXPECT_EQ(message->descTxt->GetText(), "今日便当推荐");
  ZorvAdsManager::hideMsgPushItem();
  world().Step();
  EXPECT_FALSE(Channel().CurrentMessageAd());
  EXPECT_FLOAT_EQ(message->GetTransform()->GetLocalScale().x, 0.0f);
}

TEST_F(AdsInTheRealScenes, ASecondVideoOpensTheBonusPanelTwoSecondsLaterAndItsButtonPays100Coins) {
  UseChannel(R"({"adDefaults": {"seconds": 1, "playAgain": true}})");
  ClaimTheFirstDailyReward();
  ASSERT_TRUE(Shown(kNextDayVideoButton));
  WatchTheNextDayVideo();
  world().StepSeconds(1.8);
  EXPECT_FALSE(Shown(kBonusPanel));
  world().StepSeconds(0.4);
  ASSERT_TRUE(Shown(kBonusPanel)) << "2 s after the video";
  EXPECT_FALSE(NativeAdShown(ZorvAdsManager::mini_video));

  const int before = Coins();
  // The panel opens over the daily reward the video was watched from, and takes the tap.
  ASSERT_TRUE(engine::UIClick::Tap(content::kBonusOkButtonName, world()));
  EXPECT_EQ(Coins(), before + game::AdDoubleVideoRewardPanel::kBonusCoins);
  EXPECT_FALSE(Shown(kBonusPanel));
}

TEST_F(AdsInTheRealScenes, AVideoWithoutTheSecondOneOpensNoBonusPanel) {
  UseChannel(R"({"adDefaults": {"seconds": 1}})");
  ClaimTheFirstDailyReward();
  WatchTheNextDayVideo();
  world().StepSeconds(3.0);
  EXPECT_FALSE(Shown(kBonusPanel));
}

TEST_F(AdsInTheRealScenes, TheBackKeyOpensTheExitDialogThatHoldsGameTimeUntilItCloses) {
  UseChannel(R"({"adDefaults": {"seconds": 0.5}})");
  UntilStartScreen();
  auto frames = [this](int count) {
    for (int i = 0; i < count; ++i) world().Step();
  };

  PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(Shown(content::kExitDialogName));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  ASSERT_TRUE(Channel().CurrentAd());
  EXPECT_EQ(Channel().CurrentAd()->placement, ZorvAdsManager::exit_game);
  EXPECT_FALSE(NativeAdShown(ZorvAdsManager::mini_video));
  EXPECT_TRUE(NativeAdShown(ZorvAdsManager::load_msg));
  PressKey(engine::KeyCode::Escape);  // a second press while it is up changes nothing
  frames(60);
  ASSERT_FALSE(Channel().CurrentAd());
  ASSERT_TRUE(engine::UIClick::Tap(content::kExitDialogCancelButtonName, world()));
  EXPECT_FALSE(Shown(content::kExitDialogName));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(NativeAdShown(ZorvAdsManager::mini_video));
  EXPECT_FALSE(NativeAdShown(ZorvAdsManager::load_msg));
  EXPECT_FALSE(world().QuitRequested());

  // Opened while game time was already stopped, closing it leaves time stopped; and right after
  // an interstitial the next one waits.
  engine::Time::SetTimeScale(0.0f);
  PressKey(engine::KeyCode::Escape);
  EXPECT_FALSE(Channel().CurrentAd()) << "interstitials pause for 10 s after one has shown";
  ASSERT_TRUE(engine::UIClick::Tap(content::kExitDialogCloseButtonName, world()));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  engine::Time::SetTimeScale(1.0f);

  PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(engine::UIClick::Tap(content::kExitDialogExitButtonName, world()));
  EXPECT_TRUE(world().QuitRequested());
  EXPECT_FALSE(Shown(content::kExitDialogName));
}

TEST_F(AdsInTheRealScenes, OnAChannelWithItsOwnExitDialogTheBackKeyOpensThatOne) {
  UseChannel(R"({"supportExit": true})");
  UntilStartScreen();
  PressKey(engine::KeyCode::Escape);
  EXPECT_FALSE(Shown(content::kExitDialogName));
  EXPECT_TRUE(world().QuitRequested()) << "the desktop's own exit dialog is the window closing";
}

// --dev: the development build's switches, set before the game starts.
class AdsInTheDevelopmentBuild : public AdsInTheRealScenes {
 protected:
  void SetUp() override {
    game::DevOptions::DevBuild = true;
    AdsInTheRealScenes::SetUp();
  }
  void TearDown() override {
    AdsInTheRealScenes::TearDown();
    game::DevOptions::DevBuild = false;
  }
};

TEST_F(AdsInTheDevelopmentBuild, RewardedOffersAreReadyAndEveryVideoOpensTheBonusPanel) {
  UseChannel(R"({"adDefaults": {"seconds": 1}})");
  ClaimTheFirstDailyReward();
  ASSERT_TRUE(Shown(kNextDayVideoButton)) << "the next day's reward is offered for a video";
  WatchTheNextDayVideo();
  world().StepSeconds(2.2);
  ASSERT_TRUE(Shown(kBonusPanel)) << "the development build shows the bonus panel after every video";
  const int before = Coins();
  ASSERT_TRUE(engine::UIClick::Tap(content::kBonusOkButtonName, world()));
  EXPECT_EQ(Coins(), before + game::AdDoubleVideoRewardPanel::kBonusCoins);
}

TEST_F(AdsInTheDevelopmentBuild, TheMKeyTakesTheVideosAwayAndBringsThemBack) {
  UntilStartScreen();
  PressKey(engine::KeyCode::M);
  EXPECT_FALSE(ZorvAdsManager::isRewardedAvailable(ZorvAdsManager::sign_mfzs));
  ClaimTheFirstDailyReward();
  EXPECT_FALSE(Shown(kNextDayVideoButton));
  PressKey(engine::KeyCode::M);
  EXPECT_TRUE(ZorvAdsManager::isRewardedAvailable(ZorvAdsManager::sign_mfzs));
}

}  // namespace
