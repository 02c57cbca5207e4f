/*
 * Checks unlock entries from their JSON text to the pop-ups a player claims. The parser tests look
 * at the eleven shipped days and at a list full of mistakes. The fixture tests combine a list with
 * a day description through BuildUnlockablePoper, then announce finished mini levels by static
 * events and step the world while bars fill and unlocks wait. Ads are off by default, and one test
 * turns them on to record how the game's halt state changes.
 */
#include "content/days/DayDescription.h"
#include "content/unlocks/DayUnlocks.h"
#include "content/unlocks/UnlockList.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/progression/Unlockable.h"
#include "game/progression/UnlockablePoper.h"
#include "game/progression/UnlockableProgressBar.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <set>

namespace {

using content::UnlockList;
using game::UnlockableItemType;

TEST(UnlockContent, EveryShippedDayLoadsAndTheDaysTogetherOfferEveryPlayableKind) {
  // Gathers the kinds over all days, because a single day need not offer all of them.
  std::set<UnlockableItemType> kinds;
  for (int day = 1; day <= 11; ++day) {
    SCOPED_TRACE(day);
    const UnlockList& list = UnlockList::ForDay(day);
    EXPECT_TRUE(list.Errors().empty()) << list.Errors().front();
    EXPECT_FALSE(list.Records().empty()) << "every day unlocks something";
    for (const content::UnlockRecord& record : list.Records()) {
      kinds.insert(record.type);
      EXPECT_FALSE(record.caption.empty()) << record.name;
      if (record.bar) {
        // The window counts both ends: from mini level 1 to 199 is 199 - 1 + 1 = 199, the longest
        // bar accepted.
        EXPECT_LT(record.unlockAt - record.showFrom + 1, 200) << record.name;
      }
    }
  }
  // Sets are compared for equality, so a kind that is missing and a kind that is not listed here
  // both fail.
  EXPECT_EQ(kinds, (std::set{UnlockableItemType::FoodItem, UnlockableItemType::LunchBox,
                             UnlockableItemType::SpecialCharacter, UnlockableItemType::ThemedLevel,
                             UnlockableItemType::LunchBoxCustomize}));
  // A day after the last shipped one gives an empty list that can still be used.
  EXPECT_TRUE(UnlockList::ForDay(12).Records().empty());
}

TEST(UnlockContent, MistakesNameTheFileTheEntryAndTheFieldAndLeaveTheEntryOut) {
  // The first entry is valid and the other ten hold one mistake apiece, so one record has to
  // survive. Entries are numbered from 0 in the messages, which makes "kind" entry 1.
  const UnlockList list = UnlockList::Parse(R"({"entries": [
    {"name": "ok", "type": "FoodItem", "food": "Donut", "bar": true, "showFrom": 1, "unlockAt": 3, "caption": "甜甜圈"},
    {"name": "kind", "type": "Robot", "unlockAt": 2, "caption": "x"},
    {"name": "order", "type": "FoodItem", "food": "Donut", "bar": true, "showFrom": 4, "unlockAt": 3, "caption": "x"},
    {"name": "food", "type": "FoodItem", "food": "Stone", "unlockAt": 2, "caption": "x"},
    {"name": "box", "type": "LunchBox", "box": "LunchBox12", "unlockAt": 2, "caption": "x"},
    {"name": "offer", "type": "FoodItem", "food": "Donut", "unlockAt": 2, "offersOptionalLevel": true, "caption": "x"},
    {"name": "long", "type": "FoodItem", "food": "Donut", "bar": true, "showFrom": 1, "unlockAt": 300, "caption": "x"},
    {"name": "flag", "type": "ThemedLevel", "bar": "yes", "unlockAt": 2, "caption": "x"},
    {"name": "level", "type": "ThemedLevel", "unlockAt": 0, "caption": "x"},
    7,
    {"name": "ok", "type": "ThemedLevel", "unlockAt": 2, "caption": "a copy"}
  ]})", "day9.json");
  ASSERT_EQ(list.Records().size(), 1u);
  // The entry gives no title, so this one is filled in from its type.
  EXPECT_EQ(list.Records()[0].title, "新美食") << "a default title per kind";
  // Messages follow the order of the entries. The bare 7 has no name, so its message has no
  // brackets, and the second "ok" is refused although it is valid in itself. The entry "long"
  // would span 300 mini levels.
  const std::vector<std::string> expected = {
      "day9.json: entry 1 (kind): field \"type\": unknown unlock type \"Robot\"",
      "day9.json: entry 2 (order): field \"showFrom\": comes after \"unlockAt\"",
      "day9.json: entry 3 (food): field \"food\": unknown food \"Stone\"",
      "day9.json: entry 4 (box): field \"box\": unknown lunch box \"LunchBox12\"",
      "day9.json: entry 5 (offer): field \"offersOptionalLevel\": only a SpecialCharacter or a ThemedLevel offers an optional level",
      "day9.json: entry 6 (long): field \"showFrom\": a bar spans at most 199 mini levels",
      "day9.json: entry 7 (flag): field \"bar\": expected true or false",
      "day9.json: entry 8 (level): field \"unlockAt\": expected a whole number from 1 to 1000",
      "day9.json: entry 9: expected an object",
      "day9.json: entry 10 (ok): field \"name\": listed twice; the first is kept",
  };
  // The whole list is compared, so an extra message, a second one for the same entry or a changed
  // order fails as well.
  EXPECT_EQ(list.Errors(), expected);
  // Text that is not complete JSON gives a single error and not one per entry.
  EXPECT_EQ(UnlockList::Parse("{", "x.json").Errors().size(), 1u);
  EXPECT_EQ(UnlockList::Parse(R"({"entries": 3})", "x.json").Errors(),
            std::vector<std::string>{"x.json: field \"entries\": expected a list of unlock entries"});
}

// Supplies small invented days and a way to announce that a mini level is over, so the pop-ups run
// without playing boxes.
class DayUnlocks : public monetization_tests::MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    UseChannel(R"({"adDefaults": {"seconds": 0.2}})");
    game::GameManager::Instance();
    // With interstitials off, an unlock goes straight to waiting for its claim. The last test sets
    // this back to true for itself.
    game::AdPlaySequenceSystem::Instance()->ShowInterAds = false;
  }
  // Makes a day of the given number of mini levels. optionalAt is an index from 0 that must be
  // below levels, as it is not checked, and a negative value leaves all of them regular.
  static content::DayDescription Day(int levels, int optionalAt = -1) {
    content::DayDescription day;
    day.name = "TestDay";
    day.miniLevels.resize(levels);
    if (optionalAt >= 0) day.miniLevels[optionalAt].isRvOnlyPlayed = true;
    return day;
  }
  // The number is sent before the ShowPopups state, so that the pop-ups already know which mini
  // level has ended when they are told to appear.
  void RunAfterMiniLevel(int n) {
    game::LevelManager::s_CurrentMiniLvlNum_event.Invoke(n);
    game::MiniLevel::s_OnStateChanged_event.Invoke(game::MiniLevelState::ShowPopups,
                                                   game::MiniLevelType::RegularLevel);
  }
};

TEST_F(DayUnlocks, OffersOfOptionalLevelsTheDayLacksAreDropped) {
  const UnlockList list = UnlockList::Parse(R"({"entries": [
    {"name": "frog", "type": "SpecialCharacter", "unlockAt": 2, "offersOptionalLevel": true, "caption": "青蛙"},
    {"name": "giraffe", "type": "SpecialCharacter", "unlockAt": 1, "offersOptionalLevel": true, "caption": "长颈鹿"},
    {"name": "decorate", "type": "LunchBoxCustomize", "unlockAt": 2, "caption": "装扮"}
  ]})", "test.json");
  // The day has indices 0 to 3 and index 3 is optional. An offer looks at the mini level after its
  // unlock: the frog at 2 finds the optional 3, while the giraffe at 1 finds the regular 2. The
  // customisation entry at 2 is dropped altogether.
  game::UnlockablePoper* poper = content::BuildUnlockablePoper(list, Day(4, 3));
  ASSERT_EQ(poper->itemPops.size(), 2u) << "no customisation level follows mini level 2";
  EXPECT_TRUE(poper->itemPops[0].Item->GetComponent<game::Unlockable>()->isRvOnlyPlay);
  EXPECT_FALSE(poper->itemPops[1].Item->GetComponent<game::Unlockable>()->isRvOnlyPlay)
      << "mini level 2 is not optional: the giraffe is announced without the video";
}

// A day start logs nothing about its content, every entry keeps its window, and none is due at an
// optional box: players who skip its video would never see it, nor the items later days offer
// because of it.
TEST_F(DayUnlocks, EveryShippedDayKeepsAllItsEntriesQuietlyAndNoneWaitsOnAnOptionalBox) {
  for (int day = 1; day <= 11; ++day) {
    SCOPED_TRACE(day);
    // The capture starts before the day is loaded, so messages from the loader, the list and the
    // builder are all included, and a new one is made for the next day.
    const engine::LogCapture log;
    const content::DayDescription description = content::LoadDayDescription(day);
    const UnlockList& list = UnlockList::ForDay(day);
    const game::UnlockablePoper* poper = content::BuildUnlockablePoper(list, description);
    for (const engine::LogLine& line : log.Lines()) {
      EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }
    // Equal counts show that the builder dropped no entry for this day.
    EXPECT_EQ(poper->itemPops.size(), list.Records().size());
    for (const content::UnlockRecord& record : list.Records()) {
      // unlockAt is used directly as the index into miniLevels. The ASSERT must come first,
      // because the next line would otherwise read past the end.
      ASSERT_LT(record.unlockAt, static_cast<int>(description.miniLevels.size())) << record.name;
      EXPECT_FALSE(description.miniLevels[record.unlockAt].isRvOnlyPlayed) << record.name;
    }
  }
}

TEST_F(DayUnlocks, TheFirstDaysFoodFillsItsBarOverThreeBoxesAndIsClaimedByItsButton) {
  // Any day with enough mini levels will do here; the entry itself comes from the shipped list of
  // day 1.
  game::UnlockablePoper* poper = content::BuildUnlockablePoper(UnlockList::ForDay(1), Day(5));
  world().Steps(2);
  ASSERT_FALSE(poper->itemPops.empty());
  // Held by reference, so the state changes made while the world is stepped can be read from it
  // later.
  game::UnlockableItemPop& entry = poper->itemPops[0];
  auto* bar = entry.Item->GetComponent<game::UnlockableProgressBar>();
  ASSERT_NE(bar, nullptr);
  const auto closed = [&] { return bar->State() == game::UnlockableProgressBarState::Closed; };

  // The bar has three steps: 1 of 3 is shown as 33% and 2 of 3 is rounded up to 67%. The third,
  // outside this loop, reaches 100% and unlocks.
  for (const auto& [n, label] : {std::pair{1, "33%"}, std::pair{2, "67%"}}) {
    RunAfterMiniLevel(n);
    // The last argument limits the wait, so a bar that never fills fails the test instead of
    // stepping forever.
    ASSERT_TRUE(world().StepUntil([&] { return bar->State() == game::UnlockableProgressBarState::filled; }, 120));
    EXPECT_EQ(bar->progressbar_Text->GetText(), label);
    EXPECT_TRUE(entry.Item->ActiveSelf());
    ASSERT_TRUE(world().StepUntil(closed, 60));
    world().Steps(10);
    EXPECT_FALSE(entry.Item->ActiveSelf()) << "a progress step closes by itself";
  }

  // Unlike the two steps before, the third does not close by itself. The entry stays Unlocked
  // until its button is tapped, and then becomes Claimed.
  RunAfterMiniLevel(3);
  ASSERT_TRUE(world().StepUntil([&] { return entry.State == game::UnlockableItemPopState::Unlocked; }, 180));
  EXPECT_EQ(bar->progressbar_Text->GetText(), "100%");
  world().StepSeconds(0.8);
  ASSERT_TRUE(engine::UIClick::Tap("UnlockContinueButton", world()));
  EXPECT_EQ(entry.State, game::UnlockableItemPopState::Claimed);
  world().StepSeconds(1.0);
  EXPECT_FALSE(entry.Item->ActiveSelf());
}

TEST_F(DayUnlocks, WithInterstitialsOnTheUnlockHaltsForItsBreakPointThenWaitsForTheClaim) {
  // Reverses the setting from SetUp, before the pop-ups are built.
  game::AdPlaySequenceSystem::Instance()->ShowInterAds = true;
  game::UnlockablePoper* poper = content::BuildUnlockablePoper(UnlockList::ForDay(1), Day(5));
  world().Steps(2);
  game::UnlockableItemPop& entry = poper->itemPops[0];
  game::GameManager* game = game::GameManager::Instance();
  RunAfterMiniLevel(3);
  // The list begins with the state right after the announcement, which accounts for the first none
  // in the expected sequence.
  std::vector<game::GameHaltState> halts{game->HaltState};
  // The condition is used as a probe at each step. It notes the halt state when it differs from
  // the last one noted and returns false, so the wait runs to its limit and its result is ignored.
  // Equal states in a row therefore appear once.
  world().StepUntil([&] {
    if (halts.back() != game->HaltState) halts.push_back(game->HaltState);
    return false;
  }, 300);
  // The ad's answer releases the window, which clears the flag; the interstitial sequence then ends
  // with its own release, which leaves the game un-halted.
  EXPECT_EQ(halts, (std::vector{game::GameHaltState::none, game::GameHaltState::HaltTheGame,
                                game::GameHaltState::UnHaltTheGame, game::GameHaltState::none,
                                game::GameHaltState::UnHaltTheGame}));
  // The end of the ad must not count as a claim: the item is still up after the whole sequence.
  EXPECT_EQ(entry.State, game::UnlockableItemPopState::Unlocked) << "still waiting for the claim";
  EXPECT_TRUE(entry.Item->ActiveSelf());
}

}  // namespace
