// A day file that cannot be played as written, booted as the player would meet it: the game says
// once what is wrong with which file and entry, and the day can still be played to its end.
#include "content/days/DayScene.h"
#include "content/foods/PlacementRig.h"
#include "content/levels/LevelHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SimpleSaveSystem.h"
#include "tests/scenario/BootedGameTest.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using game::SimpleSaveSystem;

class BrokenDayFile : public testing_support::BootedGameTest {
 protected:
  // Not booted at once like the other booted tests: the boot waits for the day file the test writes.
  void SetUp() override {
    GameTest::SetUp();
    folder_ = fs::temp_directory_path() / fmt::format("bento-broken-day-{}", getpid());
    fs::create_directories(folder_);
  }
  void TearDown() override {
    BootedGameTest::TearDown();
    fs::remove_all(folder_);
  }

  // Boots the game with day 1 read from `text`, its scene built as GameScenes builds every day.
  void BootWithDayOne(const std::string& text) {
    const fs::path file = folder_ / "day1.json";
    std::ofstream(file) << text;
    std::vector<engine::SceneBuildEntry> list = content::GameBuildList();
    list.at(1).build = [file](engine::Scene&) {
      content::BuildDayScene(content::LoadDayDescription(file, 1), content::LevelContentHooks());
      content::BuildPlacementRig(engine::World::Current().CreateGameObject("Placement")->GetTransform(),
                                 content::FoodCatalogue::Default());
    };
    world().Scenes().SetBuildList(std::move(list));
    world().Scenes().LoadScene(content::kLoadingSceneIndex);
    ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); },
                                  600))
        << "the day never offered its first box";
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log_.Lines()) {
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
  }

  // Claims the unlock windows that come after the day's last box until the next day is saved.
  void WaitForTheNextDay() {
    const auto dayMovedOn = [] { return PlayerPrefs::GetInt(SimpleSaveSystem::s_SceneIndex_Key, 1) == 2; };
    for (int window = 0; window < 4 && !dayMovedOn(); ++window) {
      world().StepUntil([&] { return dayMovedOn() || Shown("UnlockContinueButton"); }, 900);
      world().StepSeconds(0.5);  // a window settles before it takes a tap
      if (Shown("UnlockContinueButton")) engine::UIClick::Tap("UnlockContinueButton", world());
    }
    ASSERT_TRUE(dayMovedOn()) << "the day never ended";
  }

  fs::path folder_;
  engine::LogCapture log_;
};

TEST_F(BrokenDayFile, AnEmptyLevelListIsNamedOnceAndTheSampleDayIsPlayedToItsEnd) {
  // The last box of the day, so one box ends it.
  PlayerPrefs::SetInt(SimpleSaveSystem::s_MiniLvlNum_Key, 3);
  BootWithDayOne(R"({"name": "Day1", "miniLevels": []})");
  EXPECT_EQ(Errors(), std::vector<std::string>{"day1.json: field \"miniLevels\": 0 mini levels, a day needs at least 2 "
                                               "(position 0 is never played); the sample day is played instead"});
  EXPECT_EQ(engine::FindObjectOfType<game::LevelManager>()->miniLevels.size(), 4u) << "the sample day's levels";
  PlayBox();
  WaitForTheNextDay();
  EXPECT_EQ(PlayerPrefs::GetInt(SimpleSaveSystem::s_DayNum_Key, 1), 2);
}

TEST_F(BrokenDayFile, ALevelListBeyondTheBoundIsCutToItWithOneMistakeAndTheDayMovesFromBoxToBox) {
  std::string levels;
  for (int i = 0; i < 5000; ++i) {
    levels += std::string(i == 0 ? "" : ", ") + R"({"type": "RegularLevel", "box": "LunchBox1", "foodSetting": "Day1_Level1"})";
  }
  BootWithDayOne(R"({"name": "Day1", "miniLevels": [)" + levels + "]}");
  EXPECT_EQ(Errors(), std::vector<std::string>{fmt::format("day1.json: field \"miniLevels\": 5000 mini levels, more "
                                                           "than the {} a file may hold; the rest are left out",
                                                           content::kMaxMiniLevels)});
  EXPECT_EQ(engine::FindObjectOfType<game::LevelManager>()->miniLevels.size(), content::kMaxMiniLevels);
  PlayBox();
  const auto* manager = engine::FindObjectOfType<game::LevelManager>();
  ASSERT_TRUE(world().StepUntil([&] { return manager->CurrentMiniLvlNum == 2; }, 900)) << "the day never moved on";
  EXPECT_EQ(PlayerPrefs::GetInt(SimpleSaveSystem::s_MiniLvlNum_Key, 1), 2);
}

}  // namespace
