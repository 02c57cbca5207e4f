// The developer panel's actions on the game as the player starts it: a jump lands where playing
// would have, the coin counter follows a new balance, no ads takes the banner down and answers
// videos at once, and the device clock replaces the network's.
#include "channel/DesktopChannel.h"
#include "content/days/DayPlanLoader.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameTimeController.h"
#include "game/debug/DevOptions.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/progression/CoinScreenUI.h"
#include "tests/scenario/BootedGameTest.h"

#include <chrono>

namespace {

using game::DevOptions;
using game::SimpleSaveSystem;

// Calls the static DevOptions actions on a booted game and checks what each leaves in the save,
// the scenes, the coin counter, the ad channel and the game clock. The tests step the world to a
// known state, call one action, then read the result back through the same classes the game uses.
// Jump targets are compared with positions computed from the same day plan that is handed to the
// jump. The no-ads flag is static and outlives a test, so the fixture clears it on the way out.
class DevOptionsScenario : public testing_support::BootedGameTest {
 protected:
  // Cleared before the base teardown so that a test that fails with ads off cannot pass that state
  // on to the next one in the process.
  void TearDown() override {
    DevOptions::NoAds = false;
    BootedGameTest::TearDown();
  }
  // True once three things hold together: the scene is loaded, a level manager has a current mini
  // level, and the game state is NewDayLoaded. The pointer checks come first, so this can be
  // polled while a scene is still being swapped.
  bool DayLoaded(int sceneIndex) {
    auto* manager = engine::FindObjectOfType<game::LevelManager>();
    engine::Scene* scene = world().Scenes().GetSceneByBuildIndex(sceneIndex);
    return scene && manager && manager->CurrentMiniLevel() &&
           game::GameManager::Instance()->State == game::GameState::NewDayLoaded;
  }
  game::DayPlan plan = content::LoadDayPlan();
};

TEST_F(DevOptionsScenario, AJumpSavesWhatPlayingThereWouldHaveAndReloadsThatLevel) {
  PlayBox();
  // The day flow's own save after the first box is where a jump to the second level puts it.
  EXPECT_EQ(SimpleSaveSystem::ReadDayPosition(), plan.PositionAt(1, 2));

  ASSERT_TRUE(DevOptions::JumpTo(plan, 3, 2));
  const auto expected = plan.PositionAt(3, 2);
  // PositionAt gives an optional, so it is checked before the dereference below.
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(SimpleSaveSystem::ReadDayPosition(), *expected);
  ASSERT_TRUE(world().StepUntil([&] { return DayLoaded(3); }, 600));
  EXPECT_EQ(world().Scenes().GetSceneByBuildIndex(1), nullptr) << "the day scene was replaced";
  // Loading scene 3 alone would also fit a jump to its first level; the number 2 shows that the
  // level was honoured too.
  EXPECT_EQ(engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLvlNum, 2);
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::StartClosed); }, 600));
}

TEST_F(DevOptionsScenario, AJumpToALevelTheDayDoesNotHaveLeavesTheSave) {
  ASSERT_TRUE(world().StepUntil([&] { return DayLoaded(1); }, 600));
  const SimpleSaveSystem::DayPosition before = SimpleSaveSystem::ReadDayPosition();
  engine::LogCapture log;
  // The targets are one below the first level, one past the last level of scene 3, and a scene the
  // plan does not have.
  for (const auto& [scene, level] : {std::pair{3, 0}, {3, plan.LevelCount(3) + 1}, {12, 1}}) {
    EXPECT_FALSE(DevOptions::JumpTo(plan, scene, level)) << scene << "/" << level;
  }
  // One message for each of the three refused jumps.
  EXPECT_EQ(log.Count("the save is left as it was"), 3);
  EXPECT_EQ(SimpleSaveSystem::ReadDayPosition(), before);
  world().StepSeconds(1.0);
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::NewDayLoaded) << "nothing reloads";
}

TEST_F(DevOptionsScenario, SettingCoinsCommitsTheBalanceAndTheCounterShowsIt) {
  // The counter shows with the start screen.
  ASSERT_TRUE(world().StepUntil([] { return engine::FindObjectOfType<game::CoinScreenUI>() != nullptr; }, 600));
  auto* counter = engine::FindObjectOfType<game::CoinScreenUI>();
  // A negative request is stored as 0, so the save and the counter are compared with the stored
  // value and not with the one asked for.
  for (const auto& [asked, stored] : {std::pair{2500, 2500}, {-40, 0}}) {
    DevOptions::SetCoins(asked);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SimpleSaveSystem::s_Coins_Key, -1), stored);
    world().Step();
    EXPECT_EQ(counter->coins_Text->GetText(), std::to_string(stored));
  }
}

TEST_F(DevOptionsScenario, NoAdsTakesTheBannerDownAndGrantsVideosAtOnce) {
  channel::DesktopChannel& channel = channel::DesktopChannel::Get();
  // The banner has to be up first, or finding it gone afterwards would prove nothing.
  ASSERT_TRUE(world().StepUntil([&] { return channel.IsBannerShown(); }, 600));

  DevOptions::SetNoAds(true);
  EXPECT_FALSE(channel.IsBannerShown());
  auto* ads = game::AdPlaySequenceSystem::Instance();
  bool continued = false;
  ads->StartCoroutine(ads->AdSequenceRV_ActionCompleted(game::ZorvAdsManager::dj_mfzs, [&] { continued = true; }));
  world().StepSeconds(0.5);
  EXPECT_TRUE(continued);
  EXPECT_TRUE(ads->CanReward);
  EXPECT_FALSE(channel.CurrentAd().has_value()) << "no ad was opened";

  DevOptions::SetNoAds(false);
  EXPECT_TRUE(channel.IsBannerShown());
}

TEST_F(DevOptionsScenario, TheDeviceClockSwitchIsSavedAndTheGameClockFollowsIt) {
  ASSERT_TRUE(world().StepUntil([&] { return DayLoaded(1); }, 600));
  engine::DeviceClock::Get().Set(std::chrono::system_clock::from_time_t(1'900'000'000));
  DevOptions::SetUseLocalTime(true);
  // The default is the opposite of the expected value here and in the second read below, so a key
  // that was never written fails both checks.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DevOptions::s_UseLocalTime_Key, 0), 1);
  EXPECT_TRUE(game::GameTimeController::IsGotInternetTime());
  EXPECT_EQ(game::GameTimeController::UnixNow(), 1'900'000'000);

  DevOptions::SetUseLocalTime(false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DevOptions::s_UseLocalTime_Key, 1), 0);
}

}  // namespace
