// A player with coins to spend goes from the start screen into the kitchen, buys a table and a
// room level with the cards' buttons, sees them change around the box and goes back to play.
#include "channel/DesktopChannel.h"
#include "content/kitchen/KitchenUpgradePanel.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/CoinScreenUI.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/ui/StartScreenUI.h"
#include "tests/scenario/BootedGameTest.h"

namespace {

using engine::PlayerPrefs;

// The save that PrepareSave writes decides what the player starts with, and the helpers read the
// result from two sides: Coins from the saved value, CoinCounter from the text on screen.
// Comparing both shows whether a purchase reached the save and the display.
class KitchenScenario : public testing_support::BootedGameTest {
 protected:
  void PrepareSave() override {
    // The kitchen entry shows from the fourth box on.
    PlayerPrefs::SetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 4);
    // Enough for both purchases in the first test at 175 coins each: 600 - 175 = 425 after the
    // table, 425 - 175 = 250 after the room.
    PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, 600);
  }
  // The start screen over the closed box, with the daily reward answered.
  void UntilStartScreen() {
    // The loop is bounded so that a start screen that never comes ends in the assertion below
    // rather than a hang.
    for (int frame = 0; frame < 1200; ++frame) {
      if (Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed) && !Shown("DailyRewardBackButton"))
        break;
      // The reward system may not exist yet in the first frames, hence InstanceIfAny and the null
      // check. Its flag and its button must both be up before the tap, and the loop then goes on
      // until the button has gone, since the exit condition above asks for that too.
      auto* rewards = game::DailyRewardSystem::InstanceIfAny();
      if (rewards && rewards->PopUpOpened && Shown("DailyRewardBackButton")) {
        world().StepSeconds(0.5);
        engine::UIClick::Tap("DailyRewardBackButton", world());
      }
      world().Step();
    }
    world().StepSeconds(1.0);
    ASSERT_TRUE(Shown(content::kPlayButtonName));
  }
  int Coins() { return PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key); }
  // A missing counter or text gives an empty string, so the comparison with an amount fails with a
  // readable message instead of dereferencing null.
  std::string CoinCounter() {
    auto* counter = engine::FindObjectOfType<game::CoinScreenUI>();
    return counter && counter->coins_Text ? counter->coins_Text->GetText() : "";
  }
};

TEST_F(KitchenScenario, TheStartScreensKitchenSellsATableAndARoomLevelThatShowAroundTheBox) {
  UntilStartScreen();
  ASSERT_TRUE(Shown(content::kKitchenButtonName));
  EXPECT_TRUE(Shown("Indicator")) << "600 coins buy a level";
  EXPECT_TRUE(Shown("Table1"));
  EXPECT_TRUE(Shown("Room1"));

  ASSERT_TRUE(engine::UIClick::Tap(content::kKitchenButtonName, world()));
  // Longer than the 0.125 s the kitchen takes to open after its tap, so the state and the screen
  // can both be checked.
  world().StepSeconds(0.5);
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::KitchenUpgrade);
  ASSERT_TRUE(Shown(content::kKitchenUpgradeScreenName));
  EXPECT_FALSE(Shown(content::kPlayButtonName));
  EXPECT_FALSE(CurrentBox()->GetGameObject()->ActiveInHierarchy()) << "the kitchen is shown without the box";
  EXPECT_EQ(CoinCounter(), "600");

  // The capture starts after the kitchen has opened, so the counts below concern the purchases.
  engine::LogCapture log;
  ASSERT_TRUE(engine::UIClick::Tap("TableCoinsUpgradeButton", world()));
  world().StepSeconds(0.2);
  EXPECT_EQ(Coins(), 425);
  EXPECT_EQ(CoinCounter(), "425") << "the counter follows the purchase at once";
  // The saved level and the shown object go together: level 2 under "Table" means Table2 is up and
  // Table1 is hidden.
  EXPECT_EQ(PlayerPrefs::GetInt("Table"), 2);
  EXPECT_TRUE(Shown("Table2"));
  EXPECT_FALSE(Shown("Table1"));

  ASSERT_TRUE(engine::UIClick::Tap("RoomCoinsUpgradeButton", world()));
  world().StepSeconds(0.2);
  EXPECT_EQ(Coins(), 250);
  EXPECT_TRUE(Shown("Room2"));
  EXPECT_FALSE(Shown("Room1"));
  EXPECT_EQ(log.Count("准备打开插屏extra_fail"), 1) << "the second purchase asks for an interstitial";
  EXPECT_TRUE(log.Contains("--self_fixture room,level:2"));

  // The interstitial of the second purchase has to be over before the exit button is tapped, so
  // the test first waits until the channel reports no current ad.
  ASSERT_TRUE(world().StepUntil([] { return !channel::DesktopChannel::Get().CurrentAd().has_value(); }, 600));
  ASSERT_TRUE(engine::UIClick::Tap(content::kKitchenExitButtonName, world()));
  world().StepSeconds(0.5);
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::GamePlay);
  EXPECT_FALSE(Shown(content::kKitchenUpgradeScreenName));
  // Leaving is complete only when the play button is back and the box is closed again; the state
  // has already returned to GamePlay by the check above.
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); },
                                120));
  EXPECT_TRUE(Shown("Table2")) << "the kitchen keeps its new table for the box";
  world().StepSeconds(0.5);
  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  // Opening the box at the end shows that the visit to the kitchen left it playable.
  EXPECT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
}

// A second start-screen tap before the first one's screen has gone (play hides it 0.1 s after the
// box starts zooming, the kitchen opens 0.125 s after its tap) is ignored, whichever two: the
// kitchen or customisation never hides a box mid-zoom, which would then never open, no pop-up
// opens over a box zooming in, and the start screen comes back as it was left.
struct TwoTaps {
  const char* name;
  const char* first;
  const char* second;
  // True where the kitchen is tapped first: the test must then leave through the exit button and
  // press play before the box can open. False where play is first and the box opens by itself.
  bool opensKitchen;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of the struct's raw bytes.
void PrintTo(const TwoTaps& taps, std::ostream* out) { *out << taps.name; }

// Deriving from KitchenScenario gives these cases the same save, so the kitchen button is there to
// be tapped.
class KitchenTwoTaps : public KitchenScenario, public testing::WithParamInterface<TwoTaps> {};

TEST_P(KitchenTwoTaps, TheSecondTapIsIgnoredAndTheBoxStillOpens) {
  const TwoTaps& taps = GetParam();
  UntilStartScreen();
  // Kept for the cases that begin with play, where the ignored second tap must leave the game in
  // this same state.
  const game::GameState before = game::GameManager::Instance()->State;
  ASSERT_TRUE(engine::UIClick::Tap(taps.first, world()));
  // Shorter than both delays, 0.1 s for play and 0.125 s for the kitchen, so the second tap comes
  // while the first is still pending.
  world().StepSeconds(0.05);
  ASSERT_TRUE(Shown(taps.second)) << "the second tap lands while the start screen still shows";
  // The result of the tap is left unasserted: what counts is the state half a second later, when
  // both delays have run out.
  engine::UIClick::Tap(taps.second, world());
  world().StepSeconds(0.5);

  if (taps.opensKitchen) {
    EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::KitchenUpgrade);
    EXPECT_EQ(CurrentBox()->State(), game::LunchBoxState::StartClosed) << "the box waits closed behind the kitchen";
    ASSERT_TRUE(world().StepUntil([] { return !channel::DesktopChannel::Get().CurrentAd().has_value(); }, 600));
    ASSERT_TRUE(engine::UIClick::Tap(content::kKitchenExitButtonName, world()));
    ASSERT_TRUE(world().StepUntil(
        [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 120));
    world().StepSeconds(0.5);
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  } else {
    EXPECT_EQ(game::GameManager::Instance()->State, before) << "no other screen was entered";
    EXPECT_FALSE(Shown(content::kKitchenUpgradeScreenName));
    EXPECT_FALSE(game::DailyRewardSystem::Instance()->PopUpOpened);
    EXPECT_FALSE(game::GameManager::Instance()->IsHalted());
    // The argument true includes inactive objects, needed because the start screen may be hidden
    // once play has gone through.
    const auto* start = engine::FindObjectOfType<game::StartScreenUI>(true);
    EXPECT_TRUE(start->startPopup->ActiveSelf() && !start->settingPopup->ActiveSelf())
        << "the start screen comes back for the next box as it was left";
  }
  // Both branches end here: in one the box was opened by the play tap after the kitchen, in the
  // other by the very first tap.
  EXPECT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180))
      << "the box opens in front of the player";
}

// The last argument names each case after its name field, which therefore has to be unique and
// made of characters GoogleTest accepts in test names, without spaces.
INSTANTIATE_TEST_SUITE_P(
    StartScreen, KitchenTwoTaps,
    testing::Values(TwoTaps{"PlayRightAfterTheKitchen", content::kKitchenButtonName, content::kPlayButtonName, true},
                    TwoTaps{"TheKitchenRightAfterPlay", content::kPlayButtonName, content::kKitchenButtonName, false},
                    TwoTaps{"CustomisationRightAfterPlay", content::kPlayButtonName, content::kCustomizeButtonName, false},
                    TwoTaps{"TheDailyRewardRightAfterPlay", content::kPlayButtonName, "DailyRewardButton", false},
                    TwoTaps{"SettingsRightAfterTheKitchen", content::kKitchenButtonName, content::kSettingsButtonName, true}),
    [](const testing::TestParamInfo<TwoTaps>& info) { return std::string(info.param.name); });

}  // namespace
