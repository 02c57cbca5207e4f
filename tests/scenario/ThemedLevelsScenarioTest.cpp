// The themed levels of days 6 and 9 through the real day scenes: each is announced by its unlock
// window with a video offer, and the level is played right after only when the video was watched.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/scenario/BootedGameTest.h"

#include <ctime>
#include <string>

namespace {

using engine::PlayerPrefs;

// Each row is one run of the test; the two rows of a theme differ only in `name` and `watch`, so
// both answers to the same window are tried.
struct ThemedOffer {
  const char* name;
  int day;
  int unlockAt;  // the mini level after which the window comes
  const char* window;
  game::ThemeLevelName theme;
  bool watch;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its reports
// instead of the struct's raw bytes.
void PrintTo(const ThemedOffer& c, std::ostream* out) { *out << c.name; }

const ThemedOffer kOffers[] = {
    {"ValentineWatched", 6, 1, "Unlock_Valentine", game::ThemeLevelName::Valentine, true},
    {"ValentineSkipped", 6, 1, "Unlock_Valentine", game::ThemeLevelName::Valentine, false},
    {"RainbowPoperWatched", 9, 2, "Unlock_Rainbow", game::ThemeLevelName::RainbowPoper, true},
    {"RainbowPoperSkipped", 9, 2, "Unlock_Rainbow", game::ThemeLevelName::RainbowPoper, false},
};

class ThemedLevels : public testing_support::BootedGameTest, public ::testing::WithParamInterface<ThemedOffer> {
 protected:
  void PrepareSave() override {
    PlayerPrefs::SetInt("DayNumber", GetParam().day);
    PlayerPrefs::SetInt("SceneIndex", GetParam().day);
    // The box played first is the mini level the window comes after, so a single PlayBox() is
    // enough to bring it.
    PlayerPrefs::SetInt("MiniLevelNumber", GetParam().unlockAt);
    PlayerPrefs::SetInt("GlobalLevelNumber", 30);
    PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", std::to_string(std::time(nullptr)));
  }
  game::LevelManager* Manager() { return engine::FindObjectOfType<game::LevelManager>(); }
  // A window that is not found, a missing group and an inactive one all count as not shown.
  bool GroupShown(const char* group) {
    engine::GameObject* window = world().FindGameObject(GetParam().window);
    engine::Transform* found = window ? window->GetTransform()->Find(std::string("Panel/") + group) : nullptr;
    return found && found->GetGameObject()->ActiveInHierarchy();
  }
};

TEST_P(ThemedLevels, TheWindowOffersAVideoAndTheLevelIsPlayedOnlyAfterIt) {
  const ThemedOffer& c = GetParam();
  PlayBox();
  ASSERT_TRUE(world().StepUntil([&] { return Shown(c.window); }, 600)) << "the themed window comes after the box";
  ASSERT_TRUE(world().StepUntil([&] { return Shown(c.watch ? "UnlockWatchVideoButton" : "UnlockSkipButton"); }, 300));
  EXPECT_TRUE(GroupShown("Buttons_RV"));
  EXPECT_FALSE(GroupShown("Buttons_Regular")) << "a plain continue would leave the level locked for ever";
  world().StepSeconds(0.5);
  ASSERT_TRUE(engine::UIClick::Tap(c.watch ? "UnlockWatchVideoButton" : "UnlockSkipButton", world()));

  // The number has to move before the state is looked at, or the next wait could read the mini
  // level just finished.
  ASSERT_TRUE(world().StepUntil([&] { return Manager()->CurrentMiniLvlNum != c.unlockAt; }, 60 * 60));
  ASSERT_TRUE(world().StepUntil(
      [&] { return Manager()->CurrentMiniLevel()->State() == game::MiniLevelState::WaitingForInput; }, 600));
  const game::MiniLevel* next = Manager()->CurrentMiniLevel();
  // From unlockAt 1 a watched video leads to mini level 2 and a skipped one to 3; from unlockAt 2
  // they lead to 3 and 4.
  if (c.watch) {
    EXPECT_EQ(Manager()->CurrentMiniLvlNum, c.unlockAt + 1);
    EXPECT_EQ(next->LevelType(), game::MiniLevelType::ThemedLevel);
    EXPECT_EQ(next->GetThemeLevelName(), c.theme);
    EXPECT_TRUE(next->isRvOnlyPlayed);
  } else {
    EXPECT_EQ(Manager()->CurrentMiniLvlNum, c.unlockAt + 2) << "the themed level is skipped";
    EXPECT_NE(next->LevelType(), game::MiniLevelType::ThemedLevel);
  }
}

// The row names become the last part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Days, ThemedLevels, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
