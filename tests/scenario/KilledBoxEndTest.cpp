// The real player, headless with the autoplay bot, is killed with SIGKILL just before each commit
// of its save in turn while it plays the end of boxes and of a day. The save changes only when a
// commit lands, so killing before every commit of a run reaches every state a kill at any moment
// of that run can leave. After each kill the save must hold a position the game really passes
// through, with the coins of exactly the boxes behind it, and a restart must go on from there.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/scenario/KilledPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using testing_support::KilledPlayerRun;
using testing_support::PrintedBox;
using Position = testing_support::SavedPosition;
using Saved = testing_support::SavedState;
using testing_support::ReadSavedState;

namespace {

constexpr unsigned kSeed = 7;
constexpr int kStartCoins = 1000;

// Plays one day from the save in `folder`; with `killAtCommit` the player dies just before that
// commit of its save.
KilledPlayerRun Play(const fs::path& folder, unsigned seed, std::optional<int> killAtCommit = std::nullopt) {
  testing_support::KillPlan kill;
  kill.beforeCommit = killAtCommit;
  return testing_support::PlayDays(folder, seed, 1, kill);
}

// A state the save may hold: a position and how many of the run's boxes are paid by then.
struct Stop {
  const char* what;
  Position position;
  int boxesPaid;
  bool boxUnlocked;  // the lunch box that one of these boxes unlocks
};

struct Scenario {
  const char* name;
  Position start;
  std::vector<Stop> stops;  // in the order the game passes them; the first is the start
  std::string unlockKey;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// Which of the scenario's stops the save holds, or the number of stops when it holds none.
size_t StopHeld(const Scenario& scenario, const std::vector<int>& coinsAfter, const Saved& saved) {
  size_t stop = 0;
  while (stop < scenario.stops.size() && !(scenario.stops[stop].position == saved.position &&
                                           coinsAfter[scenario.stops[stop].boxesPaid] == saved.coins)) {
    ++stop;
  }
  return stop;
}

class KilledBoxEnd : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    PlayerPrefs::Close();
    const std::string name = std::string("bento-kill-") + GetParam().name + "-" + std::to_string(getpid());
    start_ = fs::temp_directory_path() / (name + "-start");
    save_ = fs::temp_directory_path() / name;
    testing_support::WriteStartSave(start_, GetParam().start, kStartCoins);
  }
  void TearDown() override {
    fs::remove_all(start_);
    fs::remove_all(save_);
  }
  void FreshSave() {
    fs::remove_all(save_);
    fs::copy(start_, save_);
  }

  fs::path start_, save_;
};

TEST_P(KilledBoxEnd, AKillBeforeAnyCommitLeavesAPositionTheGamePassesWithTheCoinsOfTheBoxesBehindIt) {
  const Scenario& scenario = GetParam();
  FreshSave();
  const KilledPlayerRun whole = Play(save_, kSeed);
  ASSERT_EQ(whole.exitCode, 0) << whole.output;
  ASSERT_GT(whole.commits, 0) << "the commit counter was not loaded: " << whole.output;
  std::vector<int> coinsAfter{kStartCoins};  // the balance with the first n boxes paid
  for (const PrintedBox& box : whole.boxes) coinsAfter.push_back(coinsAfter.back() + box.coins);
  ASSERT_GE(whole.boxes.size(), static_cast<size_t>(scenario.stops.back().boxesPaid)) << whole.output;
  const Saved afterWholeRun = ReadSavedState(save_, scenario.unlockKey);

  std::vector<bool> reached(scenario.stops.size(), false);
  size_t previous = 0;
  // The last "kill" is past every commit: the save the whole run left.
  for (int commit = 1; commit <= whole.commits + 1 && !reached.back(); ++commit) {
    const bool pastEveryCommit = commit > whole.commits;
    SCOPED_TRACE("killed before commit " + std::to_string(commit) + " of " + std::to_string(whole.commits));
    Saved saved = afterWholeRun;
    if (!pastEveryCommit) {
      FreshSave();
      const KilledPlayerRun killed = Play(save_, kSeed, commit);
      ASSERT_TRUE(killed.killed) << killed.output;
      saved = ReadSavedState(save_, scenario.unlockKey);
    }
    const size_t stop = StopHeld(scenario, coinsAfter, saved);
    ASSERT_LT(stop, scenario.stops.size()) << "the save holds " << saved.position << " with " << saved.coins
                                           << " coins, which the game never passes";
    ASSERT_GE(stop, previous) << "a later kill left an earlier state: " << scenario.stops[stop].what;
    EXPECT_EQ(saved.unlocked, scenario.stops[stop].boxUnlocked) << scenario.stops[stop].what;
    previous = stop;
    if (reached[stop]) continue;
    reached[stop] = true;
    if (stop == 0 || pastEveryCommit) continue;

    // Restarted from the kill, the game plays on from the saved position: the box behind it is
    // neither played nor paid again, and the one it names is not skipped.
    SCOPED_TRACE(std::string("restarted at ") + scenario.stops[stop].what);
    const KilledPlayerRun restarted = Play(save_, kSeed + 1);
    ASSERT_EQ(restarted.exitCode, 0) << restarted.output;
    ASSERT_FALSE(restarted.boxes.empty()) << restarted.output;
    EXPECT_EQ(restarted.boxes.front().day, saved.position.day) << restarted.output;
    EXPECT_EQ(restarted.boxes.front().miniLevel, saved.position.miniLevel) << restarted.output;
    int coins = saved.coins;
    for (const PrintedBox& box : restarted.boxes) coins += box.coins;
    EXPECT_EQ(ReadSavedState(save_, scenario.unlockKey).coins, coins) << restarted.output;
  }
  for (size_t stop = 0; stop < scenario.stops.size(); ++stop) {
    EXPECT_TRUE(reached[stop]) << "no kill left the state " << scenario.stops[stop].what;
  }
}

// Day 1 has four regular boxes after position 0, and box 4 unlocks a lunch box with its bar.
// Day 3's pop-ups after box 2 offer the optional level 3, which the bot always takes; box 4
// unlocks a lunch box. Global levels count the regular boxes reached and each day's end.
INSTANTIATE_TEST_SUITE_P(
    Days, KilledBoxEnd,
    ::testing::Values(
        Scenario{"DayOneEnd",
                 {1, 1, 3, 3, 3},
                 {{"box 3 unpaid", {1, 1, 3, 3, 3}, 0, false},
                  {"box 3 paid", {1, 1, 4, 4, 4}, 1, false},
                  {"day 1 over, box 4 paid", {2, 2, 1, 5, 1}, 2, true}},
                 "LunchBox2_UnlockedStatus"},
        Scenario{"DayThreeOptionalLevel",
                 {3, 3, 2, 10, 2},
                 {{"box 2 unpaid", {3, 3, 2, 10, 2}, 0, false},
                  {"box 2 paid, its optional level not taken yet", {3, 3, 4, 11, 3}, 1, false},
                  {"box 2 paid and the optional level taken", {3, 3, 3, 10, 2}, 1, false},
                  {"the optional level paid", {3, 3, 4, 11, 3}, 2, false}},
                 "LunchBox5_UnlockedStatus"}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
