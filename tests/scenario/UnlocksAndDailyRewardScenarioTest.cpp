// Plays the first three boxes of a fresh game headless and watches what comes after each: the
// first food's bar filling a third and two thirds, its unlock claimed with the window's own
// button, and the daily reward claimed before the second box, all through a player's taps.
#include "content/ui/StartScreenLayout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIClick.h"
#include "game/core/LevelManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/progression/DailyRewardCard.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/progression/UnlockablePoper.h"
#include "game/progression/UnlockableProgressBar.h"
#include "tests/scenario/BootedGameTest.h"

namespace {

using engine::PlayerPrefs;
using game::UnlockableProgressBarState;

class UnlocksAndDailyReward : public testing_support::BootedGameTest {
 protected:
  int Coins() { return PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0); }

  game::UnlockableItemPop& Strawberry() {
    auto* poper = engine::FindObjectOfType<game::UnlockablePoper>();
    EXPECT_NE(poper, nullptr);
    return poper->itemPops.at(0);
  }
  game::UnlockableProgressBar& Bar() { return *Strawberry().Item->GetComponent<game::UnlockableProgressBar>(); }

  // The bar's window opens by itself, fills to `label` and closes again without a tap.
  void SeeProgressStep(const char* label) {
    ASSERT_TRUE(world().StepUntil([&] { return Strawberry().Item->ActiveInHierarchy(); }, 300))
        << "no window after the box";
    ASSERT_TRUE(world().StepUntil([&] { return Bar().State() == UnlockableProgressBarState::filled; }, 120));
    EXPECT_EQ(Bar().progressbar_Text->GetText(), label);
    EXPECT_FALSE(Shown("UnlockContinueButton")) << "a progress step asks nothing of the player";
    ASSERT_TRUE(world().StepUntil([&] { return !Strawberry().Item->ActiveInHierarchy(); }, 120));
    EXPECT_EQ(Strawberry().State, game::UnlockableItemPopState::locked);
  }
};

TEST_F(UnlocksAndDailyReward, ABarFillsOverThreeBoxesTheFoodIsClaimedAndTheDailyRewardPaysItsCoins) {
  // Each step plays under the celebration of its box, before the payout is chosen.
  FinishBoxUpToCelebration();
  SeeProgressStep("33%");
  TakePlainPayout();

  // Before the second box: the daily reward, claimed by its button.
  ASSERT_TRUE(world().StepUntil([] {
    auto* rewards = game::DailyRewardSystem::InstanceIfAny();
    return rewards && rewards->PopUpOpened;
  }, 600)) << "the daily reward did not open before the second box";
  game::DailyRewardSystem* rewards = game::DailyRewardSystem::InstanceIfAny();
  world().StepSeconds(0.3);
  ASSERT_TRUE(Shown("DailyRewardClaimButton"));
  const int before = Coins();
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardClaimButton", world()));
  world().StepSeconds(0.5);
  EXPECT_EQ(Coins(), before) << "the coins land a second after the claim";
  world().StepSeconds(0.7);
  EXPECT_EQ(Coins(), before + rewards->dailyRewardItems[1].CoinsToReward);
  EXPECT_EQ(rewards->RewardDay(), 1);
  EXPECT_TRUE(rewards->dailyRewardItems[1].card->tick_Image->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Shown("NextRewardTime")) << "the countdown to tomorrow's reward";
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardBackButton", world()));
  EXPECT_FALSE(rewards->PopUpOpened);

  FinishBoxUpToCelebration();
  SeeProgressStep("67%");
  TakePlainPayout();

  PlayBox();
  ASSERT_TRUE(world().StepUntil([&] { return Strawberry().State == game::UnlockableItemPopState::Unlocked; }, 300));
  EXPECT_EQ(Bar().progressbar_Text->GetText(), "100%");
  ASSERT_TRUE(world().StepUntil([&] { return Shown("UnlockContinueButton"); }, 120)) << "the unlock waits for a claim";
  world().StepSeconds(2.0);
  EXPECT_TRUE(Strawberry().Item->ActiveInHierarchy()) << "still waiting for the claim";
  ASSERT_TRUE(engine::UIClick::Tap("UnlockContinueButton", world()));
  EXPECT_EQ(Strawberry().State, game::UnlockableItemPopState::Claimed);
  ASSERT_TRUE(world().StepUntil(
      [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600))
      << "the day did not go on to its fourth box";
  EXPECT_FALSE(Strawberry().Item->ActiveInHierarchy());
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_MiniLvlNum_Key, 1), 4);
}

}  // namespace
