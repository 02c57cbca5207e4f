// The player's command line as a player meets it: scheduled touches land on the same thing
// headless as in the window, combinations that cannot work are refused in one line, and the
// console carries the run's progress, not the game's chatter.
#include "tests/scenario/PlayerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using testing_support::LevelStarted;
using testing_support::RunPlayer;

namespace {

class PlayerCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("bento-command-line-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A fresh save folder per run.
  fs::path Save() { return root_ / ("save" + std::to_string(++saves_)); }
  static std::string In(const fs::path& save) { return " --save-dir '" + save.string() + "'"; }

  fs::path root_;
  int saves_ = 0;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The play button of the first box, in pixels of the 432 x 960 window of the phone's shape.
constexpr const char* kClickOnPlay = "--click 216,840@40";

TEST_F(PlayerCommandLine, HeadlessClicksAndDragsPressWhatThePhoneWindowShowsThere) {
  struct Case {
    const char* touch;
    bool startsTheLevel;
  };
  const Case cases[] = {
      {kClickOnPlay, true},
      {"--click 216,760@40", false},  // above the button
      {"--drag 190,840:240,845@40+6", true},  // pressed and lifted on the button
      {"--drag 216,840:216,500@40+6", false},  // pressed on it, lifted away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touch);
    const fs::path save = Save();
    const testing_support::PlayerRun run = RunPlayer("--headless --frames 100 " + std::string(c.touch) + In(save));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LevelStarted(save, 1), c.startsTheLevel) << run.out << run.err;
  }
}

TEST_F(PlayerCommandLine, TheHeadlessClickOnPlayPressesPlayInThePhoneWindowToo) {
  const fs::path save = Save();
  // A screenshot run steps the game's clock by whole frames, as headless does, so frame 40 is
  // the same moment in both.
  const std::string shot = " --screenshot '" + (root_ / "shot.png").string() + "'";
  const testing_support::PlayerRun run = RunPlayer(
      "--device phone --frames 100 " + std::string(kClickOnPlay) + shot + In(save),
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  if (run.err.find("built without the window") != std::string::npos) GTEST_SKIP() << "no window in this build";
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(LevelStarted(save, 1)) << run.out << run.err;
}

TEST_F(PlayerCommandLine, ACombinationThatCannotWorkIsRefusedInOneLineBeforeAnythingRuns) {
  const fs::path save = Save();
  const std::string refused[] = {
      "--headless --screenshot shot.png --frames 10",
      "--autoplay 1",
      "--headless --click 10,10@5 --frames 3",
      "--save-dir ''",
  };
  for (const std::string& arguments : refused) {
    SCOPED_TRACE(arguments);
    const bool ownSave = arguments.find("--save-dir") != std::string::npos;
    const testing_support::PlayerRun run = RunPlayer(arguments + (ownSave ? "" : In(save)));
    EXPECT_EQ(run.exitCode, 2);
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_EQ(lines[0].rfind("bento: ", 0), 0u) << lines[0];
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(fs::exists(save)) << "nothing was played or saved";
}

TEST_F(PlayerCommandLine, TheConsoleShowsTheRunsProgressAndTheGamesOwnLinesOnlyWhenAskedFor) {
  const testing_support::PlayerRun quiet = RunPlayer("--headless --autoplay 1 --seed 2" + In(Save()));
  ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "") << "a clean day has no warnings, errors or diagnostic lines";
  for (const char* progress : {"game state -> NewDayLoaded", "box  day 1  scene 1  mini level 1 ",
                               "game state -> DayCompleted", "autoplay: 1 days, 4 boxes"})
    EXPECT_NE(quiet.out.find(progress), std::string::npos) << progress << "\n" << quiet.out;

  const testing_support::PlayerRun verbose = RunPlayer("--headless --autoplay 1 --seed 2 --verbose" + In(Save()));
  ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
  EXPECT_NE(verbose.err.find("--OnLevelStart level:1"), std::string::npos) << "the game's diagnostic lines";
  EXPECT_NE(verbose.err.find("[debug] "), std::string::npos);
  EXPECT_EQ(Lines(verbose.out).size(), Lines(quiet.out).size()) << "the progress is the same either way";
}

}  // namespace
