// Whole days of a fresh install played by the autoplay bot in the real `bento` player, read back
// from the save the way the next start of the game reads it.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/scenario/PlayerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

struct BentoRun {
  int exitCode = -1;
  std::string output;
  int boxes = 0;
  int optionalBoxes = 0;
  int coinsPaid = 0;  // box payouts and daily-reward coins as the bot saw them paid
  int coinsSpent = 0;  // on kitchen upgrades
  int kitchenUpgrades = 0;
  std::vector<int> scenes;  // the day scene of every box, in order
  std::vector<int> optionalScenes;  // the day scene of every optional box, in order
  std::vector<int> specialScenes;  // the day scene of every special level, in order
};

BentoRun RunBento(const std::string& arguments, const std::string& environment = "") {
  BentoRun run;
  const testing_support::PlayerRun player = testing_support::RunPlayer(arguments, environment);
  run.exitCode = player.exitCode;
  run.output = player.out + player.err;
  const std::regex box(
      R"(box  day \d+  scene (\d+)  mini level \d+( \(optional\))?  foods \d+  coins (\d+)  [\d.]+ s(  special)?)");
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), box); it != std::sregex_iterator(); ++it) {
    ++run.boxes;
    if ((*it)[2].matched) {
      ++run.optionalBoxes;
      run.optionalScenes.push_back(std::stoi((*it)[1]));
    }
    if ((*it)[4].matched) run.specialScenes.push_back(std::stoi((*it)[1]));
    run.coinsPaid += std::stoi((*it)[3]);
    run.scenes.push_back(std::stoi((*it)[1]));
  }
  const std::regex daily(R"(daily reward: \+(\d+) coins)");
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), daily); it != std::sregex_iterator(); ++it)
    run.coinsPaid += std::stoi((*it)[1]);
  const std::regex kitchen(R"(kitchen upgrade: \w+ to level \d+, -(\d+) coins)");
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), kitchen); it != std::sregex_iterator();
       ++it) {
    run.coinsSpent += std::stoi((*it)[1]);
    ++run.kitchenUpgrades;
  }
  return run;
}

struct Progress {
  int day, scene, miniLevel, globalLevel, barSlot, coins;
  bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
  return out << "{day " << p.day << ", scene " << p.scene << ", mini level " << p.miniLevel << ", global level "
             << p.globalLevel << ", bar " << p.barSlot << ", coins " << p.coins << "}";
}

Progress ReadSave(const fs::path& folder) {
  EXPECT_TRUE(PlayerPrefs::Open(folder));
  const Progress progress{PlayerPrefs::GetInt("DayNumber", -1),          PlayerPrefs::GetInt("SceneIndex", -1),
                          PlayerPrefs::GetInt("MiniLevelNumber", -1),    PlayerPrefs::GetInt("GlobalLevelNumber", -1),
                          PlayerPrefs::GetInt("NarrativeProgressBarNum", -1), PlayerPrefs::GetInt("Coins", -1)};
  PlayerPrefs::Close();
  return progress;
}

class DaysAutoplay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("bento-days-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string SaveDir() const { return "--save-dir '" + folder.string() + "'"; }

  fs::path folder;
};

TEST_F(DaysAutoplay, DayOneAndDayTwoOfAFreshInstallSaveTheirProgressAndExactlyThePaidCoins) {
  // Day 1 has four regular levels after position 0; day 2 as many and a special level to end on.
  const BentoRun day1 = RunBento("--headless --autoplay 1 --seed 11 " + SaveDir());
  ASSERT_EQ(day1.exitCode, 0) << day1.output;
  EXPECT_EQ(day1.boxes, 4) << day1.output;
  EXPECT_GT(day1.coinsPaid, 4 * 75);
  // Every regular level played and the day's end each count one global level.
  EXPECT_EQ(ReadSave(folder), (Progress{2, 2, 1, 1 + day1.boxes, 1, day1.coinsPaid - day1.coinsSpent}))
      << day1.output;

  const BentoRun day2 = RunBento("--headless --autoplay 1 --seed 12 " + SaveDir());
  ASSERT_EQ(day2.exitCode, 0) << day2.output;
  EXPECT_EQ(day2.boxes, 5) << day2.output;
  EXPECT_EQ(day2.specialScenes, (std::vector<int>{2})) << day2.output;
  EXPECT_EQ(ReadSave(folder), (Progress{3, 3, 1, 1 + day1.boxes + day2.boxes, 1,
                                         day1.coinsPaid - day1.coinsSpent + day2.coinsPaid - day2.coinsSpent}))
      << day2.output;
}

TEST_F(DaysAutoplay, ElevenDaysWrapTheDaySceneFromElevenBackToOne) {
  const BentoRun days = RunBento("--headless --autoplay 11 --seed 5 " + SaveDir());
  ASSERT_EQ(days.exitCode, 0) << days.output;
  ASSERT_FALSE(days.scenes.empty());
  EXPECT_EQ(days.scenes.front(), 1);
  EXPECT_EQ(days.scenes.back(), 11);
  EXPECT_NE(days.output.find("autoplay: 11 days"), std::string::npos) << days.output;
  // The bot takes every rewarded offer, so each day's optional level is played (days 3, 5, 7 and
  // 10 have a special one, days 6 and 9 a themed one), also where its offer comes right after
  // another window's interstitial.
  EXPECT_EQ(days.optionalScenes, (std::vector<int>{3, 5, 6, 7, 9, 10})) << days.output;
  EXPECT_EQ(days.specialScenes, (std::vector<int>{2, 3, 5, 7, 10})) << days.output;
  EXPECT_NE(days.output.find(" boxes, 5 special levels"), std::string::npos) << days.output;
  // The stacked boxes of days 3, 7 and 10, the poppers of days 5 and 8 and the rainbow party of
  // day 9, the themed levels of days 6 and 9, and day 4's dessert are all played by touches.
  EXPECT_NE(days.output.find("autoplay: boxes played: 3 stacked, 3 popper, 2 themed, 1 with toppings"),
            std::string::npos)
      << days.output;
  // The customisation offers of days 5 and 11 are taken too, and each box is decorated through.
  int customisations = 0;
  for (std::size_t at = 0; (at = days.output.find("game state -> LunchBoxCustomization", at)) != std::string::npos; ++at)
    ++customisations;
  EXPECT_EQ(customisations, 2) << days.output;
  const Progress after = ReadSave(folder);
  EXPECT_EQ(after.day, 12);
  EXPECT_EQ(after.scene, 1);
  EXPECT_EQ(after.coins, days.coinsPaid - days.coinsSpent);
  // Once the kitchen entry appears the bot spends what it can there, a level at a time.
  EXPECT_GT(days.kitchenUpgrades, 3) << days.output;
  EXPECT_TRUE(PlayerPrefs::Open(folder));
  EXPECT_EQ(PlayerPrefs::GetInt("Room") + PlayerPrefs::GetInt("Table") + PlayerPrefs::GetInt("Prop") - 3,
            days.kitchenUpgrades);
  PlayerPrefs::Close();

  const BentoRun twelfth = RunBento("--headless --autoplay 1 --seed 6 " + SaveDir());
  ASSERT_EQ(twelfth.exitCode, 0) << twelfth.output;
  ASSERT_FALSE(twelfth.scenes.empty());
  EXPECT_EQ(twelfth.scenes.front(), 1);
  EXPECT_NE(twelfth.output.find("box  day 12  scene 1  mini level 1 "), std::string::npos) << twelfth.output;
}

// The window and the headless player share one save: a fresh install made in the window is
// carried on by the bot, and the window opens the next day where the bot left it.
TEST_F(DaysAutoplay, ASaveCarriesOnBetweenTheWindowAndHeadless) {
  // The play button of the start screen in the default 540 x 960 window.
  const std::string window = "--frames 150 --click 270,822@40 " + SaveDir();
  const std::string offscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";
  const BentoRun first = RunBento(window, offscreen);
  if (first.output.find("built without the window") != std::string::npos) GTEST_SKIP() << "no window in this build";
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(testing_support::LevelStarted(folder, 1)) << "the click on play started level 1\n" << first.output;
  EXPECT_EQ(ReadSave(folder).day, 1);

  const BentoRun day1 = RunBento("--headless --autoplay 1 --seed 21 " + SaveDir());
  ASSERT_EQ(day1.exitCode, 0) << day1.output;
  const Progress afterDay1 = ReadSave(folder);
  EXPECT_EQ(afterDay1, (Progress{2, 2, 1, 1 + day1.boxes, 1, day1.coinsPaid - day1.coinsSpent}));

  const BentoRun second = RunBento(window, offscreen);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(testing_support::LevelStarted(folder, afterDay1.globalLevel)) << second.output;
  EXPECT_EQ(ReadSave(folder), afterDay1);
}

}  // namespace
