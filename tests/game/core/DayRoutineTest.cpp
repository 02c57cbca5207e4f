/*
 * Plays lunch boxes of a made-up day in a stepped game world and checks the order, timing, saving
 * and statistics of the day routine. BuildDay puts a recorder in place and then builds the scene.
 * PlayCurrentBox raises the static events that the player and the tray would raise, waiting for
 * the matching box state before each, and the recorder notes what the game announces in return.
 * The checks compare that record with PlayerPrefs, the coin manager and the logged analytics
 * events.
 */
#include "content/days/DayScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/ScreenFader.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "game/monetization/VoskGameManager.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/progression/CoinManager.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/progression/Unlockable.h"
#include "game/ui/StartScreenUI.h"
#include "tests/support/GameTest.h"

#include <map>

using namespace game;
using engine::PlayerPrefs;
using testing_support::GameTest;

namespace {

// Records the mini-level and coin events with the game time they came at, and answers the
// optional level's offer while the pop-ups are up.
class DayRecorder : public engine::Behaviour {
 public:
  std::vector<std::pair<MiniLevelState, MiniLevelType>> levelStates;
  std::map<std::string, double> firstAt;
  // Set this before the pop-ups begin, as it is read at the moment ShowPopups is announced.
  bool rewardOptionalLevel = false;
  // The save, and the global level the game reports, as the pop-ups of the last box began.
  struct {
    SimpleSaveSystem::DayPosition position;
    int coins = 0;
    int reportedGlobalLevel = 0;
  } atPopups;

  void OnLevelState(MiniLevelState state, MiniLevelType type) {
    levelStates.emplace_back(state, type);
    Mark(ToString(state));
    if (state != MiniLevelState::ShowPopups) return;
    // The snapshot is taken inside the event, because a look after the next step could already see
    // the values of the following box. A later box's pop-ups overwrite it.
    atPopups = {SimpleSaveSystem::ReadDayPosition(), PlayerPrefs::GetInt("Coins"),
                SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum()};
    // Raising the reward from within the handler makes the unlock arrive while the routine is
    // still in its pop-up phase, before it chooses the next position.
    if (rewardOptionalLevel) Unlockable::s_OptionalLvlRewarded_event.Invoke();
  }
  void OnBoxState(LunchBoxState state) { Mark(ToString(state)); }
  void OnCoins(CoinManagerState) { Mark("CoinsAdding"); }
  // Emplace leaves an existing entry alone, so the map keeps the first time of each name even when
  // a second box goes through the same states.
  void Mark(const std::string& what) { firstAt.emplace(what, engine::World::Current().Now()); }

 protected:
  void OnEnable() override {
    MiniLevel::s_OnStateChanged_event.Add(this, &DayRecorder::OnLevelState);
    LunchBox::s_OnStateChanged_event.Add(this, &DayRecorder::OnBoxState);
    CoinManager::s_CoinManagerState_event.Add(this, &DayRecorder::OnCoins);
  }
  void OnDisable() override {
    MiniLevel::s_OnStateChanged_event.Remove(this, &DayRecorder::OnLevelState);
    LunchBox::s_OnStateChanged_event.Remove(this, &DayRecorder::OnBoxState);
    CoinManager::s_CoinManagerState_event.Remove(this, &DayRecorder::OnCoins);
  }
};

// The default description is a regular level, which the first day test confirms through the type
// sent with each state.
content::MiniLevelDescription Regular() { return {}; }
// A themed level marked isRvOnlyPlayed is the kind the day offers in the pop-ups and passes over
// unless the reward event comes.
content::MiniLevelDescription OptionalThemed() {
  content::MiniLevelDescription level;
  level.type = MiniLevelType::ThemedLevel;
  level.themeLevelName = ThemeLevelName::Valentine;
  level.isRvOnlyPlayed = true;
  return level;
}

class DayRoutine : public GameTest {
 protected:
  LevelManager* BuildDay(std::vector<content::MiniLevelDescription> levels) {
    engine::GameObject* object = MakeObject("recorder");
    recorder = object->AddComponent<DayRecorder>();
    // The recorder is woken before the scene exists, so its handlers are registered by the time
    // the first level state is announced.
    world().Wake(object);
    manager = content::BuildDayScene({"TestDay", std::move(levels)});
    world().Step();
    return manager;
  }
  // There is no range check: the position must be an index into the day's levels. After a skipped
  // last level CurrentMiniLvlNum equals the number of levels and must not be passed here.
  LunchBox* BoxAt(int position) { return manager->miniLevels[position].LunchBox.Get(); }
  // Plays the current box from the table to the end of its payout, as the player and the tray
  // would: play, the tray empties, the congratulation panel is dismissed.
  void PlayCurrentBox() {
    // The routine reads the saved position only after its first wait, so the box to play is
    // known once a level waits for input.
    ASSERT_TRUE(world().StepUntil(
        [this] {
          const MiniLevel* level = manager->CurrentMiniLevel();
          return level && level->State() == MiniLevelState::WaitingForInput;
        },
        60));
    // Kept as a copy, since the manager's own number moves on at the end of the payout and the
    // last wait looks for exactly that change.
    const int position = manager->CurrentMiniLvlNum;
    LunchBox* box = BoxAt(position);
    // A failed ASSERT leaves only this helper, not the test that called it, so the first failure
    // reported is the one to read.
    ASSERT_TRUE(world().StepUntil([box] { return box->State() == LunchBoxState::StartClosed; }, 60));
    StartScreenUI::s_PlayButtonClicked_event.Invoke();
    ASSERT_TRUE(world().StepUntil([box] { return box->State() == LunchBoxState::Opened; }, 120));
    // The tray is declared empty only after the box has opened, which is also when the level
    // starts to play.
    LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
    ASSERT_TRUE(world().StepUntil([box] { return box->State() == LunchBoxState::FinishClosed; }, 120));
    // The routine holds the payout while this flag is set, so clearing it is the dismissal.
    // Without it the position would not change and the next wait would run out.
    VoskGameManager::instance->congratsWaiting = false;
    // Any change counts, not just position + 1, because skipping an optional level takes the day
    // from 1 straight to 3.
    ASSERT_TRUE(world().StepUntil([this, position] { return manager->CurrentMiniLvlNum != position; }, 600));
  }
  LevelManager* manager = nullptr;
  DayRecorder* recorder = nullptr;
};

TEST_F(DayRoutine, AFreshInstallPlaysPositionOneAndSavesTheNextPosition) {
  BuildDay({Regular(), Regular(), Regular()});
  // The first recorded state means that the routine has read the save and shown its box, so the
  // active flags can be checked.
  ASSERT_TRUE(world().StepUntil([this] { return !recorder->levelStates.empty(); }, 30));
  EXPECT_FALSE(BoxAt(0)->GetGameObject()->ActiveSelf()) << "position 0 is never played";
  EXPECT_TRUE(BoxAt(1)->GetGameObject()->ActiveSelf());

  PlayCurrentBox();
  // The box played was position 1 at global level 1, so with a regular level next all three
  // numbers move to 2.
  EXPECT_EQ(PlayerPrefs::GetInt("MiniLevelNumber"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("GlobalLevelNumber"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("NarrativeProgressBarNum"), 2);
  const int paid = PlayerPrefs::GetInt("Coins");
  // The payout varies between 75 and 100 coins, so the test checks the range and not an exact sum.
  EXPECT_GE(paid, 75);
  EXPECT_LE(paid, 100);
  EXPECT_FALSE(BoxAt(1)->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(world().StepUntil([this] { return BoxAt(2)->GetGameObject()->ActiveSelf(); }, 30));

  using S = MiniLevelState;
  std::vector<MiniLevelState> states;
  for (const auto& [state, type] : recorder->levelStates) {
    states.push_back(state);
    EXPECT_EQ(type, MiniLevelType::RegularLevel);
  }
  // The first four states belong to the box at position 1. The fifth comes from the box at
  // position 2, which is already waiting for its own play button.
  EXPECT_EQ(states, (std::vector{S::WaitingForInput, S::Playing, S::ShowPopups, S::Completed, S::WaitingForInput}));
  // Box and level states share this map, and the times are game seconds. If the box reports
  // FinishClosed at 100.0, the coins start at about 102.25, the pop-ups at 104.0 and Completed at
  // 104.1.
  auto& at = recorder->firstAt;
  EXPECT_NEAR(at["Playing"] - at["Opened"], 0.0, 0.02) << "the level plays as soon as the box is open";
  EXPECT_NEAR(at["CoinsAdding"] - at["FinishClosed"], 2.0 + 0.25, 0.1) << "2 s pause, then 0.25 s before the payout";
  EXPECT_NEAR(at["ShowPopups"] - at["CoinsAdding"], 1.75, 0.05);
  EXPECT_NEAR(at["Completed"] - at["ShowPopups"], 0.1, 0.06);
  EXPECT_EQ(ScreenFader::Instance()->State(), ScreenFaderState::UnShowing)
      << "the cover put on before Completed is lifted when the next box shows";

  const AnalyticsEvent* started = LumoAnalyticsService::LastEvent("MissionStarted");
  const AnalyticsEvent* completed = LumoAnalyticsService::LastEvent("MissionCompleted");
  ASSERT_TRUE(started && completed);
  for (const AnalyticsEvent* event : {started, completed}) {
    // Both events must name level 1 although the save already says 2, since they describe the box
    // just played. The second box is only waiting for input and has not reported a start.
    EXPECT_EQ(std::get<int>(event->params.at("missionId")), 1);
    EXPECT_EQ(std::get<std::string>(event->params.at("missionType")), "RegularLevel");
    EXPECT_EQ(std::get<std::string>(event->params.at("missionStartedType")), "new");
  }
}

TEST_F(DayRoutine, TheDayWaitsForTheCongratulationPanelBeforeItBanksTheCoins) {
  BuildDay({Regular(), Regular(), Regular()});
  LunchBox* box = nullptr;
  // The box is looked up again in each step and left in the outer variable, so the lines below can
  // use it once the wait succeeds.
  ASSERT_TRUE(world().StepUntil([&] { return (box = BoxAt(1)) && box->State() == LunchBoxState::StartClosed; }, 60));
  StartScreenUI::s_PlayButtonClicked_event.Invoke();
  ASSERT_TRUE(world().StepUntil([box] { return box->State() == LunchBoxState::Opened; }, 120));
  // PlayCurrentBox would dismiss the panel, so its steps are repeated here by hand and stop just
  // before that point.
  LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  world().StepSeconds(6.0);
  // CurrentCoins is the manager's running total and the Coins preference is the saved one. They
  // differ for as long as the panel is up.
  EXPECT_GE(CoinManager::Instance()->CurrentCoins(), 75) << "the payout is drawn before the wait";
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0) << "nothing is banked while the panel is up";
  EXPECT_EQ(CoinManager::Instance()->State(), CoinManagerState::none);

  VoskGameManager::instance->congratsWaiting = false;
  // This covers the 0.25 s between the end of the wait and the payout, with a little to spare.
  world().StepSeconds(0.4);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), CoinManager::Instance()->CurrentCoins());
}

TEST_F(DayRoutine, TheNextPositionIsSavedWithThePayoutWhileThePopupsStillReportTheBoxOnScreen) {
  BuildDay({Regular(), Regular(), Regular()});
  PlayCurrentBox();
  const auto& saved = recorder->atPopups;
  // The snapshot comes from the start of the pop-ups. The save must already point at the next box
  // by then, so that quitting during the pop-ups loses neither the coins nor the progress.
  EXPECT_EQ(saved.position, (SimpleSaveSystem::DayPosition{1, 1, 2, 2, 2}));
  EXPECT_EQ(saved.coins, CoinManager::Instance()->CurrentCoins()) << "paid in the same moment";
  EXPECT_EQ(saved.reportedGlobalLevel, 1) << "ads and statistics of the pop-ups belong to the box just paid";
  EXPECT_EQ(SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum(), 2) << "and the next box to the next level";
}

// The levels and rewarded are the input; the other fields are what must hold after the box at
// position 1 has been played. For a completed day progressSlot is not compared, and the saved
// position is expected to be 1 whatever nextPosition says.
struct OptionalCase {
  const char* name;
  std::vector<content::MiniLevelDescription> levels;
  bool rewarded;
  int nextPosition;
  int globalLevel;
  int progressSlot;
  bool skippedLogged;
  bool dayCompleted;
};

// GoogleTest finds this function by its argument type and prints the case's name in failures in
// place of the raw bytes.
void PrintTo(const OptionalCase& c, std::ostream* os) { *os << c.name; }

class DayRoutineOptional : public DayRoutine, public ::testing::WithParamInterface<OptionalCase> {};

TEST_P(DayRoutineOptional, AnOptionalLevelIsPlayedOnlyWhenUnlocked) {
  const OptionalCase& c = GetParam();
  engine::LogCapture log;
  BuildDay(c.levels);
  recorder->rewardOptionalLevel = c.rewarded;
  PlayCurrentBox();
  // A state request takes effect a frame after it is made at the earliest, so the day's completion
  // may still be pending when the position has just changed.
  world().Steps(2);
  EXPECT_EQ(manager->CurrentMiniLvlNum, c.nextPosition);
  EXPECT_EQ(log.Contains("Optional Lvl Skipped"), c.skippedLogged);
  EXPECT_EQ(PlayerPrefs::GetInt("GlobalLevelNumber"), c.globalLevel);
  EXPECT_EQ(GameManager::Instance()->State == GameState::DayCompleted, c.dayCompleted);
  if (c.dayCompleted) {
    EXPECT_EQ(PlayerPrefs::GetInt("MiniLevelNumber"), 1) << "a completed day starts the next one at 1";
  } else {
    EXPECT_EQ(PlayerPrefs::GetInt("MiniLevelNumber"), c.nextPosition);
    EXPECT_EQ(PlayerPrefs::GetInt("NarrativeProgressBarNum"), c.progressSlot);
  }
}

// With the offer refused, the day goes from 1 past 2 to 3 and the global level rises to 2.
// Unlocked, it stops at 2 and the global level stays 1, as an optional level shares the number of
// the regular one before it. In the last case 3 is one past the end of a three-level day, so the
// day is complete.
INSTANTIATE_TEST_SUITE_P(
    DayRoutine, DayRoutineOptional,
    ::testing::Values(
        OptionalCase{"skipped", {Regular(), Regular(), OptionalThemed(), Regular()}, false, 3, 2, 2, true, false},
        OptionalCase{"unlocked", {Regular(), Regular(), OptionalThemed(), Regular()}, true, 2, 1, 1, false, false},
        OptionalCase{"skippedLast", {Regular(), Regular(), OptionalThemed()}, false, 3, 2, 1, true, true}),
    [](const ::testing::TestParamInfo<OptionalCase>& info) { return std::string(info.param.name); });

TEST_F(DayRoutine, AnUnlockedOptionalLevelReportsItselfByName) {
  BuildDay({Regular(), Regular(), OptionalThemed(), Regular()});
  recorder->rewardOptionalLevel = true;
  PlayCurrentBox();
  // Switched off so that the optional level's own pop-ups do not raise the reward event a second
  // time.
  recorder->rewardOptionalLevel = false;
  PlayCurrentBox();
  for (const char* name : {"optionalMissionStarted", "optionalLevelCompleted"}) {
    SCOPED_TRACE(name);
    const AnalyticsEvent* event = LumoAnalyticsService::LastEvent(name);
    ASSERT_NE(event, nullptr);
    // An optional level has no mission number of its own, so its events carry that of the regular
    // box before it.
    EXPECT_EQ(std::get<int>(event->params.at("lastMissionID")), 1);
    EXPECT_EQ(std::get<std::string>(event->params.at("optionalLevelName")), "Valentine");
    EXPECT_EQ(std::get<std::string>(event->params.at("optionalLevelType")), "ThemedLevel");
  }
  EXPECT_EQ(std::get<std::string>(manager->eventParameters.at("optionalLevelName")), "Valentine");
}

TEST_F(DayRoutine, TheKitchenHidesTheCurrentBoxUntilPlayResumes) {
  BuildDay({Regular(), Regular()});
  ASSERT_TRUE(world().StepUntil([this] { return !recorder->levelStates.empty(); }, 30));
  GameManager::Instance()->ChangeGameState(GameState::KitchenUpgrade, 0.0f);
  // One frame applies the request and another gives the level manager time to react to it.
  world().Steps(2);
  EXPECT_FALSE(BoxAt(1)->GetGameObject()->ActiveSelf());
  GameManager::Instance()->ChangeGameState(GameState::GamePlay, 0.0f);
  world().Steps(2);
  EXPECT_TRUE(BoxAt(1)->GetGameObject()->ActiveSelf());
}

TEST_F(DayRoutine, AtGlobalLevelTwoADueDailyRewardComesBeforeTheBox) {
  // The level is saved before the day is built, because the routine reads it as it starts. The
  // mini-level number is left unset, so the box in question is still the one at position 1.
  PlayerPrefs::SetInt("GlobalLevelNumber", 2);
  DailyRewardSystem* dailyRewards = DailyRewardSystem::Instance();
  dailyRewards->rewardAvailable = true;
  BuildDay({Regular(), Regular()});
  world().StepSeconds(1.0);
  EXPECT_TRUE(dailyRewards->PopUpOpened);
  EXPECT_FALSE(BoxAt(1)->GetGameObject()->ActiveSelf()) << "the box waits for the pop-up";
  EXPECT_TRUE(recorder->levelStates.empty());

  // Closing the pop-up is what lets the routine go on to show the box.
  dailyRewards->Disable_DailyRewardsPopUp();
  ASSERT_TRUE(world().StepUntil([this] { return !recorder->levelStates.empty(); }, 30));
  EXPECT_TRUE(BoxAt(1)->GetGameObject()->ActiveSelf());
}

TEST_F(DayRoutine, ElsewhereADueDailyRewardDoesNotHoldTheBox) {
  // The reward is due here as well, but the save is fresh and the global level is not 2, so the
  // routine must not open the pop-up.
  DailyRewardSystem::Instance()->rewardAvailable = true;
  BuildDay({Regular(), Regular()});
  ASSERT_TRUE(world().StepUntil([this] { return !recorder->levelStates.empty(); }, 30));
  EXPECT_FALSE(DailyRewardSystem::Instance()->PopUpOpened);
}

}  // namespace
