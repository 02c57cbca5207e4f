// After a day played through, the rate-us prompt comes up over the next day's start screen once
// the daily reward is answered; while it is up the play button waits, and "later" gives the box
// back.
#include "content/ui/RateUsPopup.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/DailyRewardSystem.h"
#include "tests/scenario/BootedGameTest.h"

namespace {

using engine::PlayerPrefs;

class RateUsScenario : public testing_support::BootedGameTest {
 protected:
  void PrepareSave() override {
    PlayerPrefs::SetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 4);
  }
};

TEST_F(RateUsScenario, AfterADayThePromptWaitsForTheDailyRewardHoldsThePlayButtonAndLaterGivesTheBoxBack) {
  ASSERT_TRUE(world().StepUntil(
      [] { return game::GameManager::Instance()->State == game::GameState::NewDayLoaded; }, 600));
  // The last box of the day is done; the next day's scene loads.
  game::SimpleSaveSystem::Instance()->SaveOnDayCompleted();
  game::GameManager::Instance()->ChangeGameState(game::GameState::DayCompleted, 0.0f);
  ASSERT_TRUE(world().StepUntil([] {
    auto* rewards = game::DailyRewardSystem::InstanceIfAny();
    return rewards && rewards->PopUpOpened;
  }, 900));
  world().StepSeconds(3.0);
  EXPECT_FALSE(Shown(content::kRateUsPromptName)) << "not over the daily reward";
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardBackButton", world()));

  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kRateUsPromptName); }, 300));
  world().StepSeconds(0.5);
  engine::UIClick::Tap(content::kPlayButtonName, world());
  world().StepSeconds(0.5);
  EXPECT_TRUE(BoxIs(game::LunchBoxState::StartClosed)) << "the box waits behind the prompt";

  ASSERT_TRUE(engine::UIClick::Tap(content::kRateUsCloseButtonName, world()));
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_RateUs_Key), 0);
  world().StepSeconds(0.3);
  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  EXPECT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
}

}  // namespace
