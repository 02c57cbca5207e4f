// The coin counter over the first box of a fresh game: the payout is banked when its coins start
// flying, as before, and the counter counts up to it as they land instead of jumping once the
// overlay has gone; it stays in front of the celebration's and the daily reward's dim while they
// fly.
#include "content/ui/ScreenCanvas.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/CoinScreenUI.h"
#include "tests/scenario/BootedGameTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::CoinManager;
using game::CoinManagerState;

// Adds to the booted game a reading of the saved balance, of the counter's text and of draw order.
// The Shown() declared here hides the base class's Shown(name), so the tests must write
// BootedGameTest::Shown to ask whether a named object is on screen.
class CoinCounter : public testing_support::BootedGameTest {
 protected:
  // A key that was never written reads as 0, so a fresh save counts as an empty balance.
  int Saved() { return engine::PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0); }
  // What the counter reads, shown or not.
  int Shown() {
    // The true lets the search find the counter on an inactive screen too. The check is an EXPECT
    // because gtest's ASSERT macros need a function returning void; a missing counter therefore
    // records a failure and yields -1.
    auto* counter = engine::FindObjectOfType<game::CoinScreenUI>(true);
    EXPECT_NE(counter, nullptr);
    return counter ? std::stoi(counter->coins_Text->GetText()) : -1;
  }
  // Where in this frame's drawing, back to front, the piece named `name` under `ancestor` comes;
  // -1 when it is not drawn.
  static int DrawnAt(const std::vector<engine::UiDrawItem>& items, const std::string& name, const std::string& ancestor) {
    // The list runs back to front, so a larger index means drawn later and on top. The first match
    // wins. The ancestor matters because several screens can own a piece of the same name: "Dim"
    // is looked up under two different screens in this file.
    for (std::size_t i = 0; i < items.size(); ++i) {
      const engine::GameObject* object = items[i].object;
      if (!object || object->GetName() != name) continue;
      for (const engine::Transform* up = object->GetTransform()->GetParent(); up; up = up->GetParent()) {
        if (up->GetGameObject()->GetName() == ancestor) return static_cast<int>(i);
      }
    }
    return -1;
  }
};

TEST_F(CoinCounter, StaysInFrontOfTheCelebrationsDimSoItsCoinsAreSeenLanding) {
  FinishBoxUpToCelebration();
  ASSERT_TRUE(world().StepUntil([&] { return BootedGameTest::Shown(content::kCelebrationSkipButtonName); }, 600));
  ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationSkipButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return BootedGameTest::Shown("CelebrationFlyingCoin0"); }, 300));
  ASSERT_TRUE(BootedGameTest::Shown("CoinScreen"));
  ASSERT_TRUE(BootedGameTest::Shown("CelebrationScreen"));

  std::vector<engine::UiDrawItem> items;
  engine::UiRenderer::Collect(items);
  const int dim = DrawnAt(items, "Dim", "CelebrationScreen");
  const int flyingCoin = DrawnAt(items, "CelebrationFlyingCoin0", "CelebrationScreen");
  // This must hold before the comparisons below mean anything: with the dim at 0 or later, a piece
  // that is not drawn (-1) fails them as well as one drawn behind.
  ASSERT_GE(dim, 0);
  ASSERT_GT(flyingCoin, dim);
  for (const char* piece : {"CoinPill", "CoinIcon", "CoinsText"}) {
    EXPECT_GT(DrawnAt(items, piece, "CoinScreen"), dim) << piece << " is under the celebration's dim";
  }
}

TEST_F(CoinCounter, CountsUpAsThePayoutsCoinsLandWhileTheBalanceIsBankedAtOnce) {
  ASSERT_TRUE(world().StepUntil(
      [&] { return BootedGameTest::Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600));
  world().StepSeconds(1.0);
  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
  // Raises the event that the tray has no sets left, which finishes the box without placing any
  // food.
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([&] { return BootedGameTest::Shown(content::kCongratsContinueButtonName); }, 300));
  world().StepSeconds(1.5);
  // Taken before the panel's button is tapped, so every later difference from it is this box's
  // payout.
  const int before = Saved();
  ASSERT_EQ(Shown(), before);
  ASSERT_TRUE(engine::UIClick::Tap(content::kCongratsContinueButtonName, world()));
  // The celebration holds the payout until the player takes it.
  ASSERT_TRUE(world().StepUntil([&] { return BootedGameTest::Shown(content::kCelebrationSkipButtonName); }, 600));
  ASSERT_EQ(Saved(), before);
  ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationSkipButtonName, world()));

  // The first frame of CoinsAdding is the moment that matters: the save already holds the payout
  // while the counter still reads the old balance. Waiting any longer would let coins land and
  // blur the two.
  ASSERT_TRUE(world().StepUntil([] { return CoinManager::Instance()->State() == CoinManagerState::CoinsAdding; }, 300));
  const int payout = Saved() - before;
  EXPECT_GE(payout, 75) << "banked as the coins start flying";
  EXPECT_LE(payout, 100);
  EXPECT_EQ(Shown(), before) << "no coin has landed yet";

  // Starts with the old balance, so the five entries asked for below mean at least four separate
  // rises. A single jump would leave just two entries.
  std::vector<int> seen{before};
  bool fullWhileFlying = false;
  // The limit of 600 frames turns a payout that never reaches Done into a failure instead of an
  // endless loop.
  for (int frame = 0; CoinManager::Instance()->State() != CoinManagerState::Done; ++frame) {
    ASSERT_LT(frame, 600) << "the payout never finished";
    world().Step();
    const int shown = Shown();
    EXPECT_LE(shown, Saved()) << "the counter never shows more than is saved";
    // Only changes are kept, so frames between two landings add nothing and the strict comparison
    // after the loop also catches a counter that ever steps back.
    if (shown != seen.back()) seen.push_back(shown);
    // The state is read after the step, so a counter that fills up only on reaching Done does not
    // set the flag.
    if (shown == before + payout && CoinManager::Instance()->State() == CoinManagerState::CoinsAdding)
      fullWhileFlying = true;
  }
  EXPECT_GE(seen.size(), 5u) << "a count that climbs with the coins, not one jump";
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_EQ(seen.back(), before + payout);
  EXPECT_TRUE(fullWhileFlying) << "the whole payout shows once the last coin has landed, before the overlay goes";
}

class CoinCounterOverTheDailyReward : public CoinCounter {
 protected:
  // The daily reward opens by itself from the fourth box on.
  void PrepareSave() override { engine::PlayerPrefs::SetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 4); }
};

TEST_F(CoinCounterOverTheDailyReward, StaysInFrontOfItsDimWhileTheClaimedCoinsFlyAndSortsBackAfter) {
  // This wait covers the whole way from boot to the pop-up, as nothing is tapped before it.
  ASSERT_TRUE(world().StepUntil([&] { return BootedGameTest::Shown("DailyRewardClaimButton"); }, 1200));
  world().StepSeconds(1.0);
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardClaimButton", world()));
  ASSERT_TRUE(world().StepUntil([&] { return BootedGameTest::Shown("FlyingCoin0"); }, 300));
  ASSERT_TRUE(BootedGameTest::Shown("CoinScreen"));

  std::vector<engine::UiDrawItem> items;
  engine::UiRenderer::Collect(items);
  const int dim = DrawnAt(items, "Dim", "DailyRewardCanvas");
  ASSERT_GE(dim, 0);
  for (const char* piece : {"CoinPill", "CoinIcon", "CoinsText"}) {
    EXPECT_GT(DrawnAt(items, piece, "CoinScreen"), dim) << piece << " is under the daily reward's dim";
  }

  // Gives the claimed coins time to finish flying before the window is closed.
  world().StepSeconds(2.0);
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardBackButton", world()));
  ASSERT_TRUE(world().StepUntil([&] { return !BootedGameTest::Shown("DailyRewardCanvas"); }, 300));
  // The sorting order belongs to the canvas above the counter, not to the counter itself, and the
  // search again accepts an inactive one.
  const auto* counter = engine::FindObjectOfType<game::CoinScreenUI>(true)->GetComponentInParent<engine::Canvas>();
  EXPECT_EQ(counter->GetSortingOrder(), content::screens::kCoinCounterOrder) << "back under the pop-up windows";
}

}  // namespace
