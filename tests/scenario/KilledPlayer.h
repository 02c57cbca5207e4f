#pragma once
// The real player, headless with the autoplay bot, run on a save folder with the commit-counting
// library preloaded, so that a kill test can stop it with SIGKILL just before a chosen commit of
// its save, a while after it printed a chosen line, or at a chosen moment; and what the save it
// leaves holds.
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

// A box as the runner printed it once it was over.
struct PrintedBox {
  int day, miniLevel, coins;
};

struct KilledPlayerRun {
  bool killed = false;  // by SIGKILL, from the test or from the preloaded library
  int exitCode = -1;
  std::string output;              // stdout and stderr as they came
  std::vector<PrintedBox> boxes;   // in the order they were printed
  int commits = 0;                 // counted by the preloaded library when the player exits by itself
};

// When to kill the player; with nothing set it plays its days to the end.
struct KillPlan {
  std::optional<int> beforeCommit;  // just before this commit of the save, so it never lands
  // `delay` after the `count`-th line of output that matches `line`, or with `commitsAfter`,
  // just before that many-th commit after the line.
  struct AfterLine {
    std::regex line;
    int count = 1;
    std::chrono::microseconds delay{0};
    std::optional<int> commitsAfter;
  };
  std::optional<AfterLine> afterLine;
  std::optional<std::chrono::microseconds> afterStart;  // this long after the player was started
};

// Plays `days` days from the save in `folder` with the bot's random choices seeded by `seed`.
KilledPlayerRun PlayDays(const std::filesystem::path& folder, unsigned seed, int days, const KillPlan& kill = {});

// The day-position keys and the balance of a save.
struct SavedPosition {
  int day, scene, miniLevel, globalLevel, progressBarSlot;
  bool operator==(const SavedPosition&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SavedPosition& p);

struct SavedState {
  SavedPosition position;
  int coins;
  bool unlocked;  // the key the caller asked about is 1
};

// Opens the save as the game does, which checks the database's integrity; a damaged one would be
// reported and moved aside, which fails the calling test.
SavedState ReadSavedState(const std::filesystem::path& folder, const std::string& unlockKey = "");

// A save at `start` holding `coins`, with today's daily reward already claimed so that the only
// coins paid while the bot plays are the boxes'.
void WriteStartSave(const std::filesystem::path& folder, const SavedPosition& start, int coins);

}  // namespace testing_support
