// The game as the player starts it, with its network clock pointed at local test servers: the
// daily reward counts in network time once it has arrived, a game with no network plays on with
// the device's clock, and the developer's "UseLocalTime" sends nothing.
#include "channel/DesktopChannel.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/facilities/DailyRewardTimer.h"
#include "engine/facilities/WebClient.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameTimeController.h"
#include "game/debug/DevOptions.h"
#include "game/monetization/ZorvAdsManager.h"
#include "tests/scenario/BootedGameTest.h"
#include "tests/support/LocalHttpsServer.h"

#include <chrono>

namespace {

using game::GameTimeController;
using game::LunchBoxState;
using testing_support::StepUntilInRealTime;

// 15 Nov 1994 08:12:31 GMT, the date the test server's "/date" sends.
constexpr std::int64_t kServerDate = 784'887'151;

class NetworkClockScenario : public testing_support::BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    ASSERT_TRUE(server.Started()) << server.Error();
  }
  // Before the main scene is built, as the settings file would be read at start.
  void TimeServerAt(const char* name, const char* path = "/date") {
    channel::ChannelSettings settings;
    settings.timeServer = server.Url(name, path);
    settings.timeServerCaBundle = server.CaBundle();
    channel::DesktopChannel::Get().UseSettings(settings);
  }
  engine::DailyRewardTimer* RewardTimer() { return engine::FindObjectOfType<engine::DailyRewardTimer>(); }
  int Warnings() {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.level >= engine::LogLevel::Warning;
    return count;
  }

  testing_support::LocalHttpsServer server;
  engine::LogCapture log;
};

TEST_F(NetworkClockScenario, TheDailyRewardAndTheAdManagersDayFollowTheNetworkTime) {
  TimeServerAt("tls");
  engine::DeviceClock::Get().Set(std::chrono::system_clock::from_time_t(1'900'000'000));
  ASSERT_TRUE(StepUntilInRealTime(world(), [] { return GameTimeController::IsGotInternetTime(); }));
  ASSERT_NE(GameTimeController::InstanceIfAny(), nullptr);
  world().StepSeconds(1.0);

  ASSERT_NE(RewardTimer(), nullptr);
  const std::int64_t rewardNow = RewardTimer()->Evaluate().now;
  EXPECT_EQ(rewardNow, GameTimeController::UnixNow());
  EXPECT_GE(rewardNow, kServerDate + 1);
  EXPECT_LT(rewardNow, kServerDate + 60);

  // The ad manager's first start of the day reads the same clock: Beijing's 15 Nov, not the
  // device's 2030.
  game::ZorvAdsManager::InitData();
  EXPECT_EQ(engine::PlayerPrefs::GetString(game::ZorvAdsManager::s_LastTimeEnterGameToday_Key), "1994-11-15");
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(NetworkClockScenario, WithNoNetworkTheGamePlaysOnWithTheDeviceClockAndOneWarning) {
  TimeServerAt("refused");
  engine::DeviceClock::Get().Set(std::chrono::system_clock::from_time_t(1'900'000'000));
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName) && BoxIs(LunchBoxState::StartClosed); },
                                1200));
  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  world().StepSeconds(0.5);
  EXPECT_FALSE(BoxIs(LunchBoxState::StartClosed));

  ASSERT_TRUE(StepUntilInRealTime(world(), [] { return engine::WebClient::Get().RequestsSent() >= 3; }));
  EXPECT_FALSE(GameTimeController::IsGotInternetTime());
  EXPECT_EQ(RewardTimer()->Evaluate().now, GameTimeController::UnixNow());
  EXPECT_EQ(GameTimeController::UnixNow(),
            std::chrono::floor<std::chrono::seconds>(engine::DeviceClock::Get().Now().time_since_epoch()).count());
  EXPECT_EQ(log.Count("No network time"), 1);
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(NetworkClockScenario, UseLocalTimeSendsNothing) {
  engine::PlayerPrefs::SetInt(game::DevOptions::s_UseLocalTime_Key, 1);
  TimeServerAt("tls");
  world().StepSeconds(12.0);
  ASSERT_NE(GameTimeController::InstanceIfAny(), nullptr);
  EXPECT_EQ(engine::WebClient::Get().RequestsSent(), 0);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(RewardTimer()->Evaluate().now,
            std::chrono::floor<std::chrono::seconds>(engine::DeviceClock::Get().Now().time_since_epoch()).count());
}

}  // namespace
