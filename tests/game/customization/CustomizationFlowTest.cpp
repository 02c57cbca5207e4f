/*
 * Drives the box customisation as a player would, from the start screen's button through choosing
 * a box, paying or watching a video, colours and stickers, and out again. Build sets up the
 * unlocks, coins and area; PressCustomize or a direct ChangeState then moves the flow, and the
 * world has to run on because stage changes take effect in later steps. The tests compare the
 * flow's stage, the coins, the visible buttons and boxes, and the analytics log. Channel settings
 * and saved values are put in place before Build, so the area starts with them.
 */
#include "content/customization/CustomizationPanels.h"
#include "game/core/LevelManager.h"
#include "game/customization/LBCustomizationStageBar.h"
#include "game/customization/StageSlotUI.h"
#include "game/customization/PlaceStickers.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace customization_tests {
namespace {

using game::LBCustomizationState;
using game::LunchBoxType;

using CustomizationFlow = CustomizationTest;

TEST_F(CustomizationFlow, ThePriceDecidesBetweenPayingAndWatching) {
  struct Case {
    int coins;
    const char* videos;
    bool pay, watch;
    bool impression;
  };
  // The price is 75: exactly 75 coins pays, while 74 is one short and turns to the video. With too
  // few coins and no video ready neither button shows, and no impression is logged.
  const Case cases[] = {
      {75, R"({})", true, false, false},
      {74, R"({})", false, true, true},
      {74, R"({"ads": {"skin_mfzs": {"ready": false}}})", false, false, false},
      {0, R"({})", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, " + c.videos);
    // gtest sets the fixture up once per test, so each case rebuilds it by hand; otherwise the
    // boxes, coins and logged events of the case before could carry over.
    TearDown();
    SetUp();
    UseChannel(c.videos);
    Build({}, c.coins);
    PressCustomize();
    ASSERT_EQ(flow_->State, LBCustomizationState::SelectLunchBox);
    EXPECT_EQ(Shown(content::kCustomizeByCoinsButtonName), c.pay);
    EXPECT_EQ(Shown(content::kCustomizeRvButtonName), c.watch);
    EXPECT_FALSE(Shown(content::kCustomizeNoRvButtonName));
    const game::AnalyticsEvent* impression = Last("rvImpression");
    ASSERT_EQ(impression != nullptr, c.impression);
    if (impression) {
      EXPECT_EQ(std::get<std::string>(impression->params.at("location")), "Customize");
      EXPECT_EQ(std::get<int>(impression->params.at("lastMissionID")), 1);
    }
  }
}

TEST_F(CustomizationFlow, TheChooserStepsThroughTheUnlockedModelsOnly) {
  Build({LunchBoxType::LunchBox3, LunchBoxType::LunchBox5}, 100);
  PressCustomize();
  EXPECT_EQ(ShownBoxes(), std::vector<LunchBoxType>{LunchBoxType::LunchBox1});
  EXPECT_FALSE(ButtonNamed(content::kPreviousBoxButtonName)->IsInteractable());
  EXPECT_TRUE(ButtonNamed(content::kNextBoxButtonName)->IsInteractable());

  ASSERT_TRUE(Tap(content::kNextBoxButtonName));
  ASSERT_TRUE(Tap(content::kNextBoxButtonName));
  EXPECT_EQ(ShownBoxes(), std::vector<LunchBoxType>{LunchBoxType::LunchBox5}) << "LunchBox2 and 4 are locked";
  EXPECT_FALSE(ButtonNamed(content::kNextBoxButtonName)->IsInteractable());
  EXPECT_TRUE(ButtonNamed(content::kPreviousBoxButtonName)->IsInteractable());
  // The arrow is already off, so the result of this tap is ignored and only the box shown matters.
  Tap(content::kNextBoxButtonName);
  EXPECT_EQ(ShownBoxes(), std::vector<LunchBoxType>{LunchBoxType::LunchBox5}) << "the last model stays";
}

TEST_F(CustomizationFlow, WithOneUnlockedModelBothArrowsAreOff) {
  Build({}, 100);
  PressCustomize();
  EXPECT_EQ(flow_->unlockedLunchBoxes.size(), 1u);
  EXPECT_FALSE(ButtonNamed(content::kPreviousBoxButtonName)->IsInteractable());
  EXPECT_FALSE(ButtonNamed(content::kNextBoxButtonName)->IsInteractable());
}

TEST_F(CustomizationFlow, AChangeToTheStageShownRaisesItAgainAndRedoesItsSetUp) {
  Build({}, 100);
  PressCustomize();
  ASSERT_TRUE(Shown(content::kCustomizeByCoinsButtonName));
  // Drops the coins below the price after the buttons were chosen, so the pay button goes away
  // only if the set-up runs again.
  game::SimpleSaveSystem::Instance()->SetCoins(10);
  flow_->ChangeState(LBCustomizationState::SelectLunchBox, 0.0f);
  world().Steps(2);
  // Two entries for one stage: the event is raised for each request, even when the stage stays the
  // same.
  EXPECT_EQ(stages_->stages, (std::vector<LBCustomizationState>{LBCustomizationState::SelectLunchBox,
                                                                LBCustomizationState::SelectLunchBox}));
  EXPECT_FALSE(Shown(content::kCustomizeByCoinsButtonName)) << "the buttons are checked again";
  EXPECT_TRUE(Shown(content::kCustomizeRvButtonName));
}

TEST_F(CustomizationFlow, PayingWithoutInterstitialsTakesTheCoinsAtOnce) {
  Build({}, 100);
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
  PressCustomize();
  ASSERT_TRUE(Tap(content::kCustomizeByCoinsButtonName));
  // 100 - 75 = 25, read before any step: with no interstitial in the way the payment is made
  // within the tap itself.
  EXPECT_EQ(Coins(), 25);
  world().Steps(2);
  EXPECT_EQ(flow_->State, LBCustomizationState::SelectColor);
}

TEST_F(CustomizationFlow, PayingWithInterstitialsTakesTheCoinsOnlyAfterTheInterstitialSequence) {
  Build({}, 100);
  PressCustomize();
  ASSERT_TRUE(Tap(content::kCustomizeByCoinsButtonName));
  // The tap only starts the interstitial sequence here, so neither the coins nor the stage have
  // moved yet.
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(flow_->State, LBCustomizationState::SelectLunchBox);
  // The halt is released as soon as the ad answers; a second tap in the pause after it pays
  // nothing more.
  ASSERT_FALSE(game::GameManager::Instance()->IsHalted());
  // With the halt already gone, it is the payment still pending that has to stop this tap; a
  // second charge would leave something other than 25.
  Tap(content::kCustomizeByCoinsButtonName);
  world().StepSeconds(0.3);
  EXPECT_EQ(Coins(), 25);
  EXPECT_EQ(flow_->State, LBCustomizationState::SelectColor);

  // While the game is halted by something else the button does nothing.
  flow_->ChangeState(LBCustomizationState::SelectLunchBox, 0.0f);
  world().Steps(2);
  game::GameManager::Instance()->ChangeHaltState(game::GameHaltState::HaltTheGame);
  // Called directly, because with 25 coins left the pay button is not offered and could not be
  // tapped.
  flow_->Customize_ByCoins_Button_Clicked();
  world().StepSeconds(0.3);
  EXPECT_EQ(Coins(), 25);
  EXPECT_EQ(flow_->State, LBCustomizationState::SelectLunchBox);
}

// Found by the monkey: a tap on back in the pause after the interstitial went on to take the coins
// and run the colour stage over the game.
TEST_F(CustomizationFlow, BackingOutWhileThePaymentWaitsCallsItOff) {
  Build({}, 100);
  PressCustomize();
  ASSERT_TRUE(Tap(content::kCustomizeByCoinsButtonName));
  ASSERT_TRUE(Tap(content::kCustomizeBackButtonName));
  // Longer than the 0.3 s in which the payment goes through in the test above, so a payment that
  // was not called off would show in the coins.
  world().StepSeconds(0.5);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(flow_->State, LBCustomizationState::none);
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::GamePlay);
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(CustomizationFlow, AVideoWatchedToTheEndSkipsThePriceAndOneClosedEarlyLeavesTheChooser) {
  for (const bool earned : {false, true}) {
    SCOPED_TRACE(earned ? "watched" : "closed early");
    TearDown();
    SetUp();
    UseChannel(earned ? R"({"adDefaults": {"seconds": 0.2}})"
                      : R"({"adDefaults": {"seconds": 0.2}, "ads": {"skin_mfzs": {"result": "fail"}}})");
    Build({}, 10);
    PressCustomize();
    ASSERT_TRUE(Tap(content::kCustomizeRvButtonName));
    // The button is off while the video runs, so a second tap cannot start another; after a
    // failure it has to come back on, or the player could not try again.
    EXPECT_FALSE(ButtonNamed(content::kCustomizeRvButtonName)->IsInteractable());
    ASSERT_NE(Last("rvClicked"), nullptr);
    world().StepSeconds(1.5);
    EXPECT_EQ(flow_->State, earned ? LBCustomizationState::SelectColor : LBCustomizationState::SelectLunchBox);
    EXPECT_EQ(Last("rvWatched") != nullptr, earned);
    if (!earned) {
      EXPECT_TRUE(ButtonNamed(content::kCustomizeRvButtonName)->IsInteractable());
    }
    // Watching replaces the price: the 10 coins stay whether the video was finished or not.
    EXPECT_EQ(Coins(), 10);
  }
}

TEST_F(CustomizationFlow, BackReturnsFromTheStickersToTheColours) {
  Build({}, 100);
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
  PressCustomize();
  ASSERT_TRUE(Shown(content::kCustomizeBackButtonName));
  ASSERT_TRUE(Tap(content::kCustomizeByCoinsButtonName));
  world().Steps(2);
  EXPECT_FALSE(Shown(content::kCustomizeBackButtonName)) << "no way back from the colours";

  flow_->ChangeState(LBCustomizationState::PlaceStikers, 0.0f);
  world().Steps(2);
  // Static, so that the lambda needs no capture and the unary plus can turn it into a plain
  // function pointer; Add and Remove get that same pointer. The reset covers a repeated run in the
  // same process.
  static int exits = 0;
  exits = 0;
  const auto countExit = +[] { ++exits; };
  game::LunchBoxCustomization::s_LunchBoxExitButton_event.Add(countExit);
  ASSERT_TRUE(Tap(content::kCustomizeBackButtonName));
  game::LunchBoxCustomization::s_LunchBoxExitButton_event.Remove(countExit);
  EXPECT_EQ(exits, 1);
  // The exit event comes with the tap, the stage change only afterwards, within 0.15 s.
  EXPECT_EQ(flow_->State, LBCustomizationState::PlaceStikers);
  world().StepSeconds(0.15);
  EXPECT_EQ(flow_->State, LBCustomizationState::SelectColor);
}

// Without the coins and without a video the chooser offers no way on and would hold the player
// for good; back leaves the customisation.
TEST_F(CustomizationFlow, BackLeavesTheChooser) {
  // The video must be unavailable as well: with 10 coins the chooser would otherwise still offer
  // the video button.
  UseChannel(R"({"ads": {"skin_mfzs": {"ready": false}}})");
  Build({}, 10);
  PressCustomize();
  ASSERT_FALSE(Shown(content::kCustomizeByCoinsButtonName));
  ASSERT_FALSE(Shown(content::kCustomizeRvButtonName));
  ASSERT_TRUE(Tap(content::kCustomizeBackButtonName));
  world().StepSeconds(0.3);
  EXPECT_EQ(flow_->State, LBCustomizationState::none);
  EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::GamePlay);
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(CustomizationFlow, AnEarnedLevelDecoratesTheLevelsBoxAtOnceIfItsModelIsUnlocked) {
  struct Case {
    LunchBoxType box;
    bool decorated;
  };
  for (const Case c : {Case{LunchBoxType::LunchBox3, true}, Case{LunchBoxType::LunchBox4, false}}) {
    SCOPED_TRACE(game::ToString(c.box));
    TearDown();
    SetUp();
    // Saved before Build. With the level counter at 9 the last mission is 8, which is what
    // lastMissionID has to report below.
    engine::PlayerPrefs::SetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 9);
    Build({LunchBoxType::LunchBox3}, 0);
    // The customisation is granted and the level started before its box is announced, since the
    // announcement tells the flow which model to decorate.
    game::GameManager::Instance()->OnCanLBCustomized(true);
    game::LevelManager::s_NewLevelStart_event.Invoke();
    game::LevelManager::s_CurrentLunchBoxType_event.Invoke(c.box);
    world().StepSeconds(0.3);
    if (!c.decorated) {
      EXPECT_EQ(flow_->State, LBCustomizationState::none);
      EXPECT_NE(game::GameManager::Instance()->State, game::GameState::LunchBoxCustomization);
      EXPECT_TRUE(ShownBoxes().empty());
      EXPECT_EQ(Last("optionalMissionStarted"), nullptr);
      continue;
    }
    EXPECT_EQ(game::GameManager::Instance()->State, game::GameState::LunchBoxCustomization);
    EXPECT_EQ(flow_->State, LBCustomizationState::SelectColor);
    EXPECT_EQ(ShownBoxes(), std::vector<LunchBoxType>{c.box});
    const game::AnalyticsEvent* started = Last("optionalMissionStarted");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(std::get<int>(started->params.at("lastMissionID")), 8);
    EXPECT_EQ(std::get<std::string>(started->params.at("optionalLevelName")), "LunchBox3Customize");
    EXPECT_EQ(std::get<std::string>(started->params.at("optionalLevelType")), "LunchBoxCustomize");
  }
}

TEST_F(CustomizationFlow, StickersOkLogsTheLevelCompletedAlsoFromTheStartScreen) {
  Build({}, 100);
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
  // Grants the customisation first, so the check of CanCustomizeLB at the end shows that the OK
  // button took it back.
  game::GameManager::Instance()->OnCanLBCustomized(true);
  PressCustomize();
  ASSERT_TRUE(Tap(content::kCustomizeByCoinsButtonName));
  flow_->ChangeState(LBCustomizationState::PlaceStikers, 0.0f);
  world().Steps(2);
  ASSERT_TRUE(Shown(content::kStageBarName));
  game::PlaceStickers::s_StickersOkButtonClicked_event.Invoke();
  const game::AnalyticsEvent* completed = Last("optionalLevelCompleted");
  ASSERT_NE(completed, nullptr);
  // The level name is the model's name plus Customize, as in LunchBox3Customize; with no model
  // announced the first part is the value none.
  EXPECT_EQ(std::get<std::string>(completed->params.at("optionalLevelName")), "noneCustomize")
      << "from the start screen no level's model was announced";
  EXPECT_FALSE(game::GameManager::Instance()->CanCustomizeLB);
  EXPECT_FALSE(flow_->canPlayItAsLevel);
  EXPECT_FALSE(Shown(content::kCustomizeBackButtonName));
  EXPECT_FALSE(Shown(content::kStageBarName));
}

TEST_F(CustomizationFlow, TheStageBarLightsTheSlotsOfTheStagesReached) {
  Build({}, 100);
  struct Case {
    LBCustomizationState stage;
    bool bar, colorSlot, stickerSlot;
  };
  // The rows run in order on the same bar, so each starts from what the one before left. Going
  // back from stickers to colours puts the sticker slot out again; leaving with none hides the bar
  // but keeps the slots as they were.
  const Case cases[] = {
      {LBCustomizationState::SelectColor, true, true, false},
      {LBCustomizationState::PlaceStikers, true, true, true},
      {LBCustomizationState::SelectColor, true, true, false},
      {LBCustomizationState::SelectLunchBox, true, true, false},  // leaves the bar as it was
      {LBCustomizationState::none, false, true, false},
  };
  auto* bar = flow_->GetGameObject()->GetComponentInChildren<game::LBCustomizationStageBar>(true);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->slotUISlots.size(), 3u);
  auto lit = [&](std::size_t slot) { return bar->slotUISlots[slot]->active_Gobj->ActiveSelf(); };
  EXPECT_TRUE(lit(0)) << "the box is chosen before the bar ever shows";
  for (const Case& c : cases) {
    SCOPED_TRACE(game::ToString(c.stage));
    flow_->ChangeState(c.stage, 0.0f);
    world().Steps(2);
    EXPECT_EQ(bar->canvas->ActiveSelf(), c.bar);
    EXPECT_EQ(lit(1), c.colorSlot);
    EXPECT_NE(bar->slotUISlots[1]->notActive_Gobj->ActiveSelf(), c.colorSlot);
    EXPECT_EQ(lit(2), c.stickerSlot);
  }
}

}  // namespace
}  // namespace customization_tests
