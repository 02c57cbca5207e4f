/*
 * Forks the player with its stdout and stderr joined in one pipe, and the parent's single loop
 * both collects that output and decides when to kill. A kill before a numbered commit is left to
 * the preloaded library through the environment, while a kill by line or by time is sent from the
 * loop. The loop ends at the end of the pipe, and only then is the child reaped and its output
 * parsed into boxes and a commit count. The save helpers go through PlayerPrefs in the test's own
 * process, so they belong before or after a run.
 */
#include "tests/scenario/KilledPlayer.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/scenario/PlayerProcess.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using Clock = std::chrono::steady_clock;

namespace testing_support {
namespace {

[[noreturn]] void ExecPlayer(const fs::path& folder, unsigned seed, int days, const KillPlan& kill, int output) {
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  close(output);
  setenv("LD_PRELOAD", KILL_AT_COMMIT_LIBRARY, 1);
  if (kill.beforeCommit) setenv("KILL_AT_COMMIT", std::to_string(*kill.beforeCommit).c_str(), 1);
  if (kill.afterLine && kill.afterLine->commitsAfter)
    setenv("KILL_COMMITS_AFTER_SIGNAL", std::to_string(*kill.afterLine->commitsAfter).c_str(), 1);
  // Under the asan preset the player is sanitized and the preloaded library is not.
  const char* asan = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", ((asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0").c_str(), 1);
  const std::string bento = PlayerBinary().string(), seedText = std::to_string(seed),
                    daysText = std::to_string(days), save = folder.string();
  // The bot keeps its coins, so the balance at every commit is what the boxes before it paid.
  execl(bento.c_str(), bento.c_str(), "--headless", "--autoplay", daysText.c_str(), "--autoplay-keep-coins", "--seed",
        seedText.c_str(), "--save-dir", save.c_str(), static_cast<char*>(nullptr));
  // Reached only when execl fails. _exit keeps the forked copy of the test process from running
  // its exit handlers, and the parent sees exit code 127.
  _exit(127);
}

// Counts the complete lines from `from` on that match, and where the scan may go on next time.
int MatchingLines(const std::string& output, size_t& from, const std::regex& line) {
  int matches = 0;
  // An unfinished last line stays unread until its newline arrives: with "box  day 1\nbo", `from`
  // stops at 11 and the next call starts at "bo".
  for (size_t end; (end = output.find('\n', from)) != std::string::npos; from = end + 1)
    matches += std::regex_search(output.begin() + static_cast<std::ptrdiff_t>(from),
                                 output.begin() + static_cast<std::ptrdiff_t>(end), line);
  return matches;
}

}  // namespace

KilledPlayerRun PlayDays(const fs::path& folder, unsigned seed, int days, const KillPlan& kill) {
  KilledPlayerRun run;
  int pipeEnds[2];
  // The run keeps its defaults here, not killed and exit code -1, so it passes for neither a kill
  // nor a clean exit.
  if (pipe(pipeEnds) != 0) return run;
  const Clock::time_point started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    ExecPlayer(folder, seed, days, kill, pipeEnds[1]);
  }
  // While the parent held this end open, read would never report the end of the output and the
  // loop would hang.
  close(pipeEnds[1]);

  std::optional<Clock::time_point> killAt;
  if (kill.afterStart) killAt = started + *kill.afterStart;
  size_t scanned = 0;
  int linesSeen = 0;
  bool sentKill = false;
  for (char buffer[4096];;) {
    int timeout = -1;
    if (killAt && !sentKill) {
      // Rounded down to whole milliseconds: with 2500 us left poll waits 2 ms, then returns at
      // once on each pass until the moment comes. Without a pending kill, -1 waits for output
      // alone.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - Clock::now()).count();
      timeout = static_cast<int>(std::max<long long>(left, 0));
    }
    pollfd readable{pipeEnds[0], POLLIN, 0};
    const int ready = poll(&readable, 1, timeout);
    if (ready > 0) {
      const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      run.output.append(buffer, static_cast<size_t>(n));
      if (kill.afterLine && !killAt && !sentKill) {
        linesSeen += MatchingLines(run.output, scanned, kill.afterLine->line);
        // The library's constructor has set its SIGUSR1 handler before the player prints, so the
        // signal arms the kill instead of ending the process. `killAt` stays empty, and a player
        // with too few commits left exits by itself.
        if (linesSeen >= kill.afterLine->count && kill.afterLine->commitsAfter) {
          ::kill(child, SIGUSR1);  // the preloaded library kills at the commit
          sentKill = true;
        } else if (linesSeen >= kill.afterLine->count) {
          killAt = Clock::now() + kill.afterLine->delay;
        }
      }
    }
    if (killAt && !sentKill && Clock::now() >= *killAt) {
      ::kill(child, SIGKILL);
      sentKill = true;
    }
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // Death by another signal, such as a crash, gives neither `killed` nor an exit code other than
  // -1.
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::regex box(R"(box  day (\d+)  scene \d+  mini level (\d+)[^\n]*  coins (\d+))");
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), box); it != std::sregex_iterator(); ++it)
    run.boxes.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
  std::smatch commits;
  // SIGKILL skips the library's exit report, so a killed run keeps 0 commits.
  if (std::regex_search(run.output, commits, std::regex(R"(kill_at_commit: (\d+) commits)")))
    run.commits = std::stoi(commits[1]);
  return run;
}

std::ostream& operator<<(std::ostream& out, const SavedPosition& p) {
  return out << "{day " << p.day << ", scene " << p.scene << ", mini level " << p.miniLevel << ", global level "
             << p.globalLevel << ", bar slot " << p.progressBarSlot << "}";
}

SavedState ReadSavedState(const fs::path& folder, const std::string& unlockKey) {
  // Must exist before Open to catch what opening the save logs.
  engine::LogCapture log;
  EXPECT_TRUE(PlayerPrefs::Open(folder));
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  // A missing position key or balance reads as -1, which no real position holds, but a missing bar
  // slot reads as 1.
  const SavedState saved{{PlayerPrefs::GetInt("DayNumber", -1), PlayerPrefs::GetInt("SceneIndex", -1),
                          PlayerPrefs::GetInt("MiniLevelNumber", -1), PlayerPrefs::GetInt("GlobalLevelNumber", -1),
                          PlayerPrefs::GetInt("NarrativeProgressBarNum", 1)},
                         PlayerPrefs::GetInt("Coins", -1),
                         !unlockKey.empty() && PlayerPrefs::GetInt(unlockKey, 0) == 1};
  PlayerPrefs::Close();
  return saved;
}

void WriteStartSave(const fs::path& folder, const SavedPosition& start, int coins) {
  fs::remove_all(folder);
  ASSERT_TRUE(PlayerPrefs::Open(folder));
  PlayerPrefs::SetInt("DayNumber", start.day);
  PlayerPrefs::SetInt("SceneIndex", start.scene);
  PlayerPrefs::SetInt("MiniLevelNumber", start.miniLevel);
  PlayerPrefs::SetInt("GlobalLevelNumber", start.globalLevel);
  PlayerPrefs::SetInt("NarrativeProgressBarNum", start.progressBarSlot);
  PlayerPrefs::SetInt("Coins", coins);
  PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", std::to_string(std::time(nullptr)));
  PlayerPrefs::Close();
}

}  // namespace testing_support
