// The real player, headless with the autoplay bot, is killed with SIGKILL just before each commit
// of its save in turn while it plays the end of boxes and of a day. The save changes only when a
// commit lands, so killing before every commit of a run reaches every state a kill at any moment
// of that run can leave. After each kill the save must hold a position the game really passes
// through, with the coins of exactly the boxes behind it, and a restart must go on from there.
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

fs::path Bento() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "bento"; }

struct Box {
  int day, miniLevel, coins;
};

struct PlayerRun {
  bool killed = false;  // by SIGKILL, as asked
  int exitCode = -1;
  std::string output;
  std::vector<Box> boxes;  // as the runner printed them, once each box was over
  int commits = 0;         // counted by the preloaded library when the player exits by itself
};

// Plays one day from the save in `folder`; with `killAtCommit` the player dies just before that
// commit of its save.
PlayerRun Play(const fs::path& folder, unsigned seed, std::optional<int> killAtCommit = std::nullopt) {
  PlayerRun run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    setenv("LD_PRELOAD", KILL_AT_COMMIT_LIBRARY, 1);
    if (killAtCommit) setenv("KILL_AT_COMMIT", std::to_string(*killAtCommit).c_str(), 1);
    // Under the asan preset the player is sanitized and the preloaded library is not.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", ((asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0").c_str(), 1);
    const std::string bento = Bento().string(), seedText = std::to_string(seed), save = folder.string();
    execl(bento.c_str(), bento.c_str(), "--headless", "--autoplay", "1", "--seed", seedText.c_str(), "--save-dir",
          save.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::regex box(R"(box  day (\d+)  scene \d+  mini level (\d+)[^\n]*  coins (\d+))");
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), box); it != std::sregex_iterator(); ++it)
    run.boxes.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
  std::smatch commits;
  if (std::regex_search(run.output, commits, std::regex(R"(kill_at_commit: (\d+) commits)")))
    run.commits = std::stoi(commits[1]);
  return run;
}

struct Position {
  int day, scene, miniLevel, globalLevel, progressBarSlot;
  bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << "{day " << p.day << ", scene " << p.scene << ", mini level " << p.miniLevel << ", global level "
             << p.globalLevel << ", bar slot " << p.progressBarSlot << "}";
}

struct Saved {
  Position position;
  int coins;
  bool boxUnlocked;
};

Saved ReadSave(const fs::path& folder, const std::string& unlockKey) {
  engine::LogCapture log;
  // Opening checks the database's integrity; a damaged one would be reported and moved aside.
  EXPECT_TRUE(PlayerPrefs::Open(folder));
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  const Saved saved{{PlayerPrefs::GetInt("DayNumber", -1), PlayerPrefs::GetInt("SceneIndex", -1),
                     PlayerPrefs::GetInt("MiniLevelNumber", -1), PlayerPrefs::GetInt("GlobalLevelNumber", -1),
                     PlayerPrefs::GetInt("NarrativeProgressBarNum", 1)},
                    PlayerPrefs::GetInt("Coins", -1),
                    PlayerPrefs::GetInt(unlockKey, 0) == 1};
  PlayerPrefs::Close();
  return saved;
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

constexpr int kStartCoins = 1000;
constexpr unsigned kSeed = 7;

// The start of a run: a save at a chosen position, with today's daily reward already claimed so
// that the only coins paid are the boxes'.
void WriteStartSave(const fs::path& folder, const Position& start) {
  fs::remove_all(folder);
  ASSERT_TRUE(PlayerPrefs::Open(folder));
  PlayerPrefs::SetInt("DayNumber", start.day);
  PlayerPrefs::SetInt("SceneIndex", start.scene);
  PlayerPrefs::SetInt("MiniLevelNumber", start.miniLevel);
  PlayerPrefs::SetInt("GlobalLevelNumber", start.globalLevel);
  PlayerPrefs::SetInt("NarrativeProgressBarNum", start.progressBarSlot);
  PlayerPrefs::SetInt("Coins", kStartCoins);
  PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", std::to_string(std::time(nullptr)));
  PlayerPrefs::Close();
}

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
    WriteStartSave(start_, GetParam().start);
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
  const PlayerRun whole = Play(save_, kSeed);
  ASSERT_EQ(whole.exitCode, 0) << whole.output;
  ASSERT_GT(whole.commits, 0) << "the commit counter was not loaded: " << whole.output;
  std::vector<int> coinsAfter{kStartCoins};  // the balance with the first n boxes paid
  for (const Box& box : whole.boxes) coinsAfter.push_back(coinsAfter.back() + box.coins);
  ASSERT_GE(whole.boxes.size(), static_cast<size_t>(scenario.stops.back().boxesPaid)) << whole.output;
  const Saved afterWholeRun = ReadSave(save_, scenario.unlockKey);

  std::vector<bool> reached(scenario.stops.size(), false);
  size_t previous = 0;
  // The last "kill" is past every commit: the save the whole run left.
  for (int commit = 1; commit <= whole.commits + 1 && !reached.back(); ++commit) {
    const bool pastEveryCommit = commit > whole.commits;
    SCOPED_TRACE("killed before commit " + std::to_string(commit) + " of " + std::to_string(whole.commits));
    Saved saved = afterWholeRun;
    if (!pastEveryCommit) {
      FreshSave();
      const PlayerRun killed = Play(save_, kSeed, commit);
      ASSERT_TRUE(killed.killed) << killed.output;
      saved = ReadSave(save_, scenario.unlockKey);
    }
    const size_t stop = StopHeld(scenario, coinsAfter, saved);
    ASSERT_LT(stop, scenario.stops.size()) << "the save holds " << saved.position << " with " << saved.coins
                                           << " coins, which the game never passes";
    ASSERT_GE(stop, previous) << "a later kill left an earlier state: " << scenario.stops[stop].what;
    EXPECT_EQ(saved.boxUnlocked, scenario.stops[stop].boxUnlocked) << scenario.stops[stop].what;
    previous = stop;
    if (reached[stop]) continue;
    reached[stop] = true;
    if (stop == 0 || pastEveryCommit) continue;

    // Restarted from the kill, the game plays on from the saved position: the box behind it is
    // neither played nor paid again, and the one it names is not skipped.
    SCOPED_TRACE(std::string("restarted at ") + scenario.stops[stop].what);
    const PlayerRun restarted = Play(save_, kSeed + 1);
    ASSERT_EQ(restarted.exitCode, 0) << restarted.output;
    ASSERT_FALSE(restarted.boxes.empty()) << restarted.output;
    EXPECT_EQ(restarted.boxes.front().day, saved.position.day) << restarted.output;
    EXPECT_EQ(restarted.boxes.front().miniLevel, saved.position.miniLevel) << restarted.output;
    int coins = saved.coins;
    for (const Box& box : restarted.boxes) coins += box.coins;
    EXPECT_EQ(ReadSave(save_, scenario.unlockKey).coins, coins) << restarted.output;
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
