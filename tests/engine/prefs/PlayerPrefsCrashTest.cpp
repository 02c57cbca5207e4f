// A writer process is killed at random moments while it commits pairs of values in batches;
// after every kill the store must open clean and hold a whole pair no older than the last one
// the writer saw committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsTest.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::PlayerPrefs;

constexpr int kRounds = 120;
constexpr int kLongestLifeMicroseconds = 20000;

void Report(int pipe, const char* what, int i) {
  char line[48];
  const int length = std::snprintf(line, sizeof line, "%s %d\n", what, i);
  if (write(pipe, line, static_cast<size_t>(length)) != length) _exit(3);
}

// Runs in the child; its connection is opened after the fork, never inherited.
[[noreturn]] void WriteUntilKilled(const fs::path& folder, int first, int pipe) {
  if (!PlayerPrefs::Open(folder)) _exit(2);
  for (int i = first;; ++i) {
    Report(pipe, "attempting", i);
    {
      PlayerPrefs::Batch pair;
      PlayerPrefs::SetInt("a", i);
      PlayerPrefs::SetInt("b", i);
    }
    Report(pipe, "committed", i);
  }
}

struct Reports {
  int attempted;
  int committed;
};

Reports ReadReports(int pipe, int before) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  Reports reports{before, before};
  std::istringstream lines(text);
  std::string what;
  int i;
  while (lines >> what >> i) (what == "attempting" ? reports.attempted : reports.committed) = i;
  return reports;
}

TEST(PlayerPrefsCrash, AKilledWriterLeavesAWholeCommittedPairAndASoundDatabase) {
  PlayerPrefs::Close();
  prefs_test::TempFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> lifetime(0, kLongestLifeMicroseconds);

  int stored = -1;  // "a" and "b" are absent before the first commit
  int killedMidBatch = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(folder.Path(), stored + 1, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(lifetime(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const Reports reports = ReadReports(fds[0], stored);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;

    // Opening runs the integrity check: a damaged file would be reported and moved aside.
    LogCapture capture;
    ASSERT_TRUE(PlayerPrefs::Open(folder.Path()));
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
    const int a = PlayerPrefs::GetInt("a", -1);
    const int b = PlayerPrefs::GetInt("b", -1);
    PlayerPrefs::Close();
    ASSERT_EQ(a, b);
    ASSERT_LE(reports.committed, a);
    ASSERT_LE(a, reports.attempted);
    killedMidBatch += reports.attempted > reports.committed;
    stored = a;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.corrupt")) << entry.path();
  }
  RecordProperty("pairs_written", stored + 1);
  RecordProperty("killed_between_attempt_and_commit", killedMidBatch);
}

}  // namespace
