// The game booted on a save that holds damaged values, the way a hand edit, another build or a
// very long game could leave it: it must start somewhere playable, say what it repaired, and
// store values that never wrap as the day goes on.
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"
#include "tests/scenario/BootedGameTest.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using engine::PlayerPrefs;
using namespace std::string_literals;

using Stored = std::variant<int, std::string>;

struct DamagedSave {
  const char* name;
  std::vector<std::pair<const char*, Stored>> stored;  // on top of a save in the middle of day 1
  const char* warnedKey;                               // a warning names it; null: no warning
  const char* scene;                                   // the day scene the game opens
  int firstMiniLevel;                                  // the box it shows first
  int balanceShown;                                    // what the coin counter reads
  bool playsTheBox;                                    // the first box is played to its payout
  std::vector<std::pair<const char*, int>> savedAfter;  // then the save holds these
};

void PrintTo(const DamagedSave& c, std::ostream* out) { *out << c.name; }

// Day 1 has levels 1 to 4 after position 0; its fourth box ends the day.
const DamagedSave kDamagedSaves[] = {
    {"MiniLevelNumberZero", {{"MiniLevelNumber", 0}}, "MiniLevelNumber", "Day1", 1, 500, false,
     {{"MiniLevelNumber", 1}, {"NarrativeProgressBarNum", 1}}},
    {"MiniLevelNumberAtTheEndOfTheList", {{"MiniLevelNumber", 5}}, "MiniLevelNumber", "Day1", 1, 500, true,
     {{"MiniLevelNumber", 2}, {"GlobalLevelNumber", 3}, {"NarrativeProgressBarNum", 2}}},
    {"MiniLevelNumberFarPast", {{"MiniLevelNumber", 99}}, "MiniLevelNumber", "Day1", 1, 500, false,
     {{"MiniLevelNumber", 1}, {"NarrativeProgressBarNum", 1}}},
    {"MiniLevelNumberNegative", {{"MiniLevelNumber", -3}}, "MiniLevelNumber", "Day1", 1, 500, false,
     {{"MiniLevelNumber", 1}}},
    {"MiniLevelNumberAsText", {{"MiniLevelNumber", "3"s}}, "MiniLevelNumber", "Day1", 1, 500, true,
     {{"MiniLevelNumber", 2}}},
    {"SceneIndexZero", {{"SceneIndex", 0}}, "SceneIndex", "Day1", 2, 500, false, {{"SceneIndex", 1}}},
    {"SceneIndexTwelve", {{"SceneIndex", 12}}, "SceneIndex", "Day1", 2, 500, false, {{"SceneIndex", 1}}},
    // Without the repair saved, every day completed from here would open day 1 again.
    {"SceneIndexNegativeOnTheDaysLastBox", {{"SceneIndex", -2}, {"MiniLevelNumber", 4}}, "SceneIndex", "Day1", 4,
     500, true, {{"SceneIndex", 2}, {"DayNumber", 2}, {"MiniLevelNumber", 1}, {"GlobalLevelNumber", 3}}},
    {"CoinsAsText", {{"Coins", "1200"s}}, "Coins", "Day1", 2, 0, true, {}},
    {"CoinsNegative", {{"Coins", -50}}, "Coins", "Day1", 2, 0, true, {}},
    {"CoinsAndGlobalLevelAtTheTop", {{"Coins", INT_MAX - 10}, {"GlobalLevelNumber", INT_MAX}}, nullptr, "Day1", 2,
     INT_MAX - 10, true, {{"Coins", INT_MAX}, {"GlobalLevelNumber", INT_MAX}, {"MiniLevelNumber", 3}}},
    {"ProgressBarSlotAtTheTop", {{"NarrativeProgressBarNum", INT_MAX}}, nullptr, "Day1", 2, 500, true,
     {{"NarrativeProgressBarNum", INT_MAX}, {"MiniLevelNumber", 3}}},
    {"DayAndGlobalLevelAtTheTopOnTheDaysLastBox",
     {{"DayNumber", INT_MAX}, {"GlobalLevelNumber", INT_MAX}, {"MiniLevelNumber", 4}}, nullptr, "Day1", 4, 500, true,
     {{"DayNumber", INT_MAX}, {"GlobalLevelNumber", INT_MAX}, {"SceneIndex", 2}, {"MiniLevelNumber", 1}}},
};

class DamagedSaves : public testing_support::BootedGameTest, public ::testing::WithParamInterface<DamagedSave> {
 protected:
  void PrepareSave() override {
    PlayerPrefs::SetInt("DayNumber", 1);
    PlayerPrefs::SetInt("SceneIndex", 1);
    PlayerPrefs::SetInt("MiniLevelNumber", 2);
    PlayerPrefs::SetInt("GlobalLevelNumber", 2);
    PlayerPrefs::SetInt("Coins", 500);
    // Today's daily reward is claimed, so no pop-up comes before the box.
    PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", std::to_string(std::time(nullptr)));
    for (const auto& [key, value] : GetParam().stored) {
      if (const int* number = std::get_if<int>(&value)) PlayerPrefs::SetInt(key, *number);
      if (const std::string* text = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *text);
    }
  }
  int Warnings(const char* about) const {
    int count = 0;
    for (const engine::LogLine& line : log_.Lines()) {
      count += line.level >= engine::LogLevel::Warning && line.text.find(about) != std::string::npos;
    }
    return count;
  }

  engine::LogCapture log_;  // from before the boot
};

TEST_P(DamagedSaves, TheGameStartsAtAPlayableBoxSaysWhatItRepairedAndNeverWraps) {
  const DamagedSave& c = GetParam();
  ASSERT_TRUE(world().StepUntil(
      [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600))
      << "no box to play under the start screen";
  EXPECT_EQ(world().Scenes().GetActiveScene()->GetName(), c.scene);
  EXPECT_EQ(engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLvlNum, c.firstMiniLevel);
  engine::GameObject* counter = world().FindGameObject("CoinsText");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetComponent<engine::Text>()->GetText(), std::to_string(c.balanceShown));
  if (c.warnedKey) {
    EXPECT_GE(Warnings(c.warnedKey), 1) << "no warning names " << c.warnedKey;
  } else {
    for (const char* key : {"Coins", "DayNumber", "GlobalLevelNumber", "SceneIndex", "MiniLevelNumber"}) {
      EXPECT_EQ(Warnings(key), 0) << key;
    }
  }

  if (c.playsTheBox) {
    PlayBox();
    const long long paid = game::CoinManager::Instance()->CurrentCoins();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), std::min<long long>(c.balanceShown + paid, INT_MAX));
  }
  for (const auto& [key, value] : c.savedAfter) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
}

INSTANTIATE_TEST_SUITE_P(Boot, DamagedSaves, ::testing::ValuesIn(kDamagedSaves),
                         [](const ::testing::TestParamInfo<DamagedSave>& info) { return std::string(info.param.name); });

}  // namespace
