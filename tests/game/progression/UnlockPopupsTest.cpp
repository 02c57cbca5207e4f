/*
 * Plays the pop-up sequence that follows a mini level in a stepped world and checks which windows
 * open, in what order, and how the sequence ends. A test adds entries to the poper's list,
 * announces a level number and then the ShowPopups state through static events, and steps frames
 * until the watcher's log or an entry shows the outcome. The halt state and the screen fade belong
 * to singletons, so the tests read them from there and not from the window. Saving an unlock is a
 * separate call on the poper, tested without running any window.
 */
#include "engine/core/Assert.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/ScreenFader.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/progression/Unlockable.h"
#include "game/progression/UnlockablePoper.h"
#include "game/progression/UnlockableProgressBar.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace game;
using testing_support::GameTest;

namespace {

// Hears the poper's events and records what it saw, with the fader's state at each window.
class PopupWatcher : public engine::Behaviour {
 public:
  // Holds the events in the order they arrived, and old entries stay until a test clears them.
  std::vector<std::string> log;
  void Opened() { log.push_back("opened"); }
  void Closed() { log.push_back("closed"); }
  // One event carries both meanings: false is logged as a window being shown, true as nothing left
  // to show.
  void NoPopups(bool none) { log.push_back(none ? "none-to-show" : "showing"); }

 protected:
  // The events are static, so the watcher needs no reference to the poper; every Add here has its
  // matching Remove in OnDisable.
  void OnEnable() override {
    UnlockablePoper::s_PopupsOpned_event.Add(this, &PopupWatcher::Opened);
    UnlockablePoper::s_AllPopupsClosed_event.Add(this, &PopupWatcher::Closed);
    UnlockablePoper::s_NoPopupsToShow.Add(this, &PopupWatcher::NoPopups);
  }
  void OnDisable() override {
    UnlockablePoper::s_PopupsOpned_event.Remove(this, &PopupWatcher::Opened);
    UnlockablePoper::s_AllPopupsClosed_event.Remove(this, &PopupWatcher::Closed);
    UnlockablePoper::s_NoPopupsToShow.Remove(this, &PopupWatcher::NoPopups);
  }
};

class UnlockPopups : public GameTest {
 protected:
  // The base set-up comes first because MakeObject and world() belong to it. The two steps at the
  // end give the poper and the watcher time to start before a test raises an event.
  void SetUp() override {
    GameTest::SetUp();
    GameManager::Instance();
    AdPlaySequenceSystem::Instance()->ShowInterAds = false;
    poper_ = MakeObject("poper")->AddComponent<UnlockablePoper>();
    watcher_ = MakeObject("watcher")->AddComponent<PopupWatcher>();
    world().Steps(2);
  }

  // An entry whose window has a bar and a continue button; `Item` starts hidden.
  // Entries live in the poper's list: take references only after the last one is added.
  void AddEntry(const std::string& name, int showFrom, int unlockAt, bool withBar,
                UnlockableItemType type = UnlockableItemType::FoodItem, LunchBoxType box = LunchBoxType::LunchBox3) {
    engine::GameObject* item = MakeObject(name);
    auto* window = item->AddComponent<Unlockable>();
    if (withBar) {
      auto* bar = item->AddComponent<UnlockableProgressBar>();
      // Image, text and the bar's own object all sit on this one child.
      engine::GameObject* fill = MakeObject(name + " bar", item->GetTransform());
      bar->progressbarFill_Image = fill->AddComponent<engine::Image>();
      bar->progressbar_Text = fill->AddComponent<engine::Text>();
      bar->progressbar_Gobj = fill;
    }
    (void)window;
    // The box argument matters only for a lunch box entry; for other types it is ignored.
    if (type == UnlockableItemType::LunchBox) item->AddComponent<LunchBoxData>()->Type = box;
    item->SetActive(false);
    UnlockableItemPop entry;
    entry.Name = name;
    entry.Item = item;
    entry.ShowFrom = showFrom;
    entry.UnlockAtLvl = unlockAt;
    // Both flags follow withBar, so this helper makes either a plain announcement or an entry with
    // progress, never a mix of the two.
    entry.ShowAtEveryLvl = withBar;
    entry.ShowProgressBar = withBar;
    entry.ItemType = type;
    // The list keeps a copy, so later changes to an entry must go through Entry(i).
    poper_->itemPops.push_back(entry);
  }
  UnlockableItemPop& Entry(int i) { return poper_->itemPops.at(i); }

  void RunAfterMiniLevel(int n) {
    // The number goes out before the state, because the entries are judged against it once
    // ShowPopups arrives.
    LevelManager::s_CurrentMiniLvlNum_event.Invoke(n);
    MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::ShowPopups, MiniLevelType::RegularLevel);
  }
  // Converts seconds to frames at 60 a second, so the default gives up after 600 steps. It
  // searches the whole log, so an event left from an earlier run would satisfy it at once.
  bool WaitFor(const std::string& what, double seconds = 10) {
    return world().StepUntil(
        [&] { return std::find(watcher_->log.begin(), watcher_->log.end(), what) != watcher_->log.end(); },
        static_cast<int>(seconds * 60));
  }
  // Presses the continue button of the window that is open, as a player would (while not halted).
  void Continue() { Unlockable::s_ContinueButtonClicked_event.Invoke(); }

  UnlockablePoper* poper_ = nullptr;
  PopupWatcher* watcher_ = nullptr;
};

// At level 2 neither entry is due: one starts at 5, the other is announced only at 9. Whoever
// waits for the closing events must still get them.
TEST_F(UnlockPopups, NothingDueStillEndsWithTheClosingEvents) {
  AddEntry("later", 5, 8, true);
  AddEntry("announce later", 1, 9, false);
  const double start = world().Now();
  RunAfterMiniLevel(2);
  ASSERT_TRUE(WaitFor("closed"));
  // The wait stops at the step that logs "closed", so "none-to-show" behind it was raised in that
  // same step.
  EXPECT_EQ(watcher_->log, (std::vector<std::string>{"opened", "closed", "none-to-show"}));
  EXPECT_NEAR(world().Now() - start, 0.1 + 2.0 / 60, 0.03) << "a frame per entry, then 0.1 s";

  // Without this the next wait would find the first run's "closed".
  watcher_->log.clear();
  poper_->itemPops.clear();
  RunAfterMiniLevel(3);
  ASSERT_TRUE(WaitFor("closed")) << "an empty list still closes";
}

TEST_F(UnlockPopups, TwoAnnouncementsShowInOrderWithTheFadeBetween) {
  AddEntry("first", 1, 3, false);
  AddEntry("second", 1, 3, false);
  UnlockableItemPop& first = Entry(0);
  UnlockableItemPop& second = Entry(1);
  RunAfterMiniLevel(3);
  ASSERT_TRUE(world().StepUntil([&] { return first.Item->ActiveSelf(); }, 60));
  EXPECT_FALSE(second.Item->ActiveSelf());
  Continue();
  ASSERT_TRUE(world().StepUntil([&] { return !first.Item->ActiveSelf(); }, 120));
  EXPECT_EQ(ScreenFader::Instance()->State(), ScreenFaderState::Showing) << "the first closed behind the fade";
  ASSERT_TRUE(world().StepUntil([&] { return second.Item->ActiveSelf(); }, 120));
  EXPECT_NE(ScreenFader::Instance()->State(), ScreenFaderState::Showing) << "the second cleared it";
  // An announcement counts as claimed once its window has been continued.
  EXPECT_EQ(first.State, UnlockableItemPopState::Claimed);
  Continue();
  ASSERT_TRUE(WaitFor("closed"));
  EXPECT_EQ(ScreenFader::Instance()->State(), ScreenFaderState::Showing) << "the last window closed behind the fade";
  // "showing" appears once for each of the two windows.
  EXPECT_EQ(watcher_->log, (std::vector<std::string>{"opened", "showing", "showing", "closed", "none-to-show"}));
}

// Level 3 of the range 2 to 5 is the second of four steps, so the bar aims at 50 percent. Nobody
// presses continue here: a progress step closes by itself and the entry stays locked.
TEST_F(UnlockPopups, AProgressStepFillsAndLeavesNoFade) {
  AddEntry("food", 2, 5, true);
  UnlockableItemPop& entry = Entry(0);
  RunAfterMiniLevel(3);
  ASSERT_TRUE(WaitFor("closed"));
  auto* bar = entry.Item->GetComponent<UnlockableProgressBar>();
  EXPECT_EQ(entry.State, UnlockableItemPopState::locked);
  EXPECT_EQ(bar->State(), UnlockableProgressBarState::Closed);
  // The fill advances by whole frames and may end slightly above 50, so only the lower bound is
  // checked.
  EXPECT_GE(bar->currentFillPercent, 50);
  EXPECT_NE(ScreenFader::Instance()->State(), ScreenFaderState::Showing);
  EXPECT_FALSE(entry.Item->ActiveSelf());
}

TEST_F(UnlockPopups, AnUnlockPassesTheHaltStatesThenWaitsForTheClaim) {
  AddEntry("box", 4, 4, true, UnlockableItemType::LunchBox);
  UnlockableItemPop& entry = Entry(0);
  GameManager* game = GameManager::Instance();
  RunAfterMiniLevel(4);
  std::vector<GameHaltState> halts;
  ASSERT_TRUE(world().StepUntil([&] {
    // Records a halt state only when it differs from the last one, so a state that lasts many
    // frames appears once.
    if (halts.empty() || halts.back() != game->HaltState) halts.push_back(game->HaltState);
    // The state is already none before anything happens; asking for two recorded states keeps the
    // wait from ending on that first one.
    return entry.State == UnlockableItemPopState::Unlocked && game->HaltState == GameHaltState::none &&
           halts.size() >= 2;
  }, 300));
  EXPECT_EQ(halts, (std::vector{GameHaltState::none, GameHaltState::UnHaltTheGame, GameHaltState::none}));
  // Half a second without input, enough to show that the window does not close by itself.
  world().Steps(30);
  EXPECT_TRUE(entry.Item->ActiveSelf()) << "the window waits for the claim";
  Continue();
  ASSERT_TRUE(WaitFor("closed"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LunchBox3_UnlockedStatus"))
      << "the unlock is saved with the mini level's payout, not by its window";
}

// The day flow saves these in the batch that pays the mini level, before its windows show.
TEST_F(UnlockPopups, OnlyTheBoxesUnlockingWithTheirBarAtTheMiniLevelAreSavedForIt) {
  struct Case {
    const char* name;
    int showFrom, unlockAt;
    bool withBar;
    LunchBoxType box;
    bool saved;
  };
  const Case cases[] = {
      {"unlocks here with its bar", 2, 4, true, LunchBoxType::LunchBox3, true},
      {"announced here without a bar", 1, 4, false, LunchBoxType::LunchBox4, false},
      {"unlocks at the next level", 2, 5, true, LunchBoxType::LunchBox5, false},
      {"already claimed in this scene", 4, 4, true, LunchBoxType::LunchBox6, false},
  };
  // Entries are added in table order, so index 3 below is the row that is already claimed.
  for (const Case& c : cases) AddEntry(c.name, c.showFrom, c.unlockAt, c.withBar, UnlockableItemType::LunchBox, c.box);
  // This entry is due at level 4 too but has no LunchBoxData, so saving has to cope with an entry
  // that is no box.
  AddEntry("food unlocking here", 2, 4, true);
  Entry(3).State = UnlockableItemPopState::Claimed;
  // Only the number is announced, not ShowPopups, so no window runs and the saved keys come from
  // SaveUnlocksDue alone.
  LevelManager::s_CurrentMiniLvlNum_event.Invoke(4);
  poper_->SaveUnlocksDue();
  for (const Case& c : cases) {
    EXPECT_EQ(engine::PlayerPrefs::HasKey(std::string(ToString(c.box)) + "_UnlockedStatus"), c.saved) << c.name;
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LunchBox3_UnlockedStatus"), 1);
}

TEST_F(UnlockPopups, AMiswiredEntryIsReportedAndEndsTheWindowsWithoutStoppingTheGame) {
  struct Case {
    const char* what;
    bool window;
    bool dueWithBar;
    const char* missing;
  };
  const Case cases[] = {
      {"an announcement whose item has no window", false, false, "has no Unlockable window"},
      {"a progress step whose item has no bar", true, true, "has no UnlockableProgressBar"},
  };
  int asserts = 0;
  // Counts an assert and throws, so a failed assert cannot pass unnoticed; the poper is expected
  // to log an error instead.
  const engine::AssertHandler previous = engine::SetAssertHandler([&asserts](const engine::AssertFailure& failure) {
    ++asserts;
    throw std::logic_error(std::string(failure.message));
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    watcher_->log.clear();
    poper_->itemPops.clear();
    engine::GameObject* item = MakeObject(std::string("miswired ") + c.what);
    if (c.window) item->AddComponent<Unlockable>();
    item->SetActive(false);
    // Filled in by hand because AddEntry would attach the very components that must be missing
    // here.
    UnlockableItemPop miswired;
    miswired.Name = c.what;
    miswired.Item = item;
    miswired.ShowFrom = 1;
    miswired.UnlockAtLvl = 3;
    miswired.ShowAtEveryLvl = c.dueWithBar;
    miswired.ShowProgressBar = c.dueWithBar;
    poper_->itemPops.push_back(miswired);
    // With a bar, level 2 lies between 1 and 3 and gives a progress step; without one, the entry
    // is due only at its unlock level, 3.
    const int level = c.dueWithBar ? 2 : 3;
    // Due at the same level, so it would open if the sequence carried on past the miswired entry.
    AddEntry("after it", 1, level, false);

    engine::LogCapture capture;
    RunAfterMiniLevel(level);
    ASSERT_TRUE(WaitFor("closed")) << "the day flow waits for the closing events";
    // Exactly one report, not one for each frame.
    EXPECT_EQ(capture.Count(c.missing), 1);
    EXPECT_TRUE(capture.Contains(c.what)) << "the error names the entry";
    EXPECT_FALSE(Entry(1).Item->ActiveSelf()) << "no window opens after the miswired one";
  }
  engine::SetAssertHandler(previous);
  EXPECT_EQ(asserts, 0);
}

}  // namespace
