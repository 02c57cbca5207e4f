// The shipped days: each reads without a mistake, is as long as a day should be, and every tray
// fits its box, so the whole game can be played through.
#include "content/ContentLocation.h"
#include "content/GameScenes.h"
#include "content/boxes/BoxLayoutGenerator.h"
#include "content/days/DayChecks.h"
#include "content/days/FootprintPacking.h"
#include "content/days/ItemUnlocks.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

using content::DayContent;
using game::PlacementType;

namespace {

std::string ReadDayFile(int day) {
  std::ifstream file(content::ContentDirectory() / fmt::format("days/day{}.json", day));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

DayContent ShippedContent() {
  return {content::TrayDescriptions::Default(), content::BoxModels::Default(), content::FoodCatalogue::Default(),
          content::ItemUnlocks::Default()};
}

TEST(DayFiles, EveryDayReadsCleanlyHasFourToSixRegularLevelsAndEveryTrayFitsItsBox) {
  std::set<std::string> traysUsed;
  for (int day = 1; day <= content::kDayCount; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    const std::string fileName = fmt::format("day{}.json", day);
    const content::DayParseResult parsed = content::ParseDayDescription(ReadDayFile(day), fileName);
    EXPECT_EQ(parsed.errors, std::vector<std::string>{});
    // Optional levels come on top of the day's four to six, so the day's progress bar still fits.
    const auto regular = std::count_if(parsed.day.miniLevels.begin(), parsed.day.miniLevels.end(),
                                       [](const content::MiniLevelDescription& level) { return !level.isRvOnlyPlayed; });
    EXPECT_GE(regular, 4);
    EXPECT_LE(regular, 6);
    EXPECT_EQ(content::CheckDay(parsed.day, day, fileName, ShippedContent()), std::vector<std::string>{});
    // Position 0 is never played, so a day needs a regular level after it to be a day at all.
    ASSERT_GE(parsed.day.miniLevels.size(), 2u);
    EXPECT_FALSE(parsed.day.miniLevels[1].isRvOnlyPlayed);
    for (const auto& level : parsed.day.miniLevels) traysUsed.insert(level.foodSetting);
  }
  EXPECT_GE(traysUsed.size(), 40u) << "days should not repeat each other's trays";
}

// It stands in for a day whose file is missing or leaves nothing to play, on any day.
TEST(DayFiles, TheSampleDayReadsCleanlyAndEveryTrayFitsItsBox) {
  std::ifstream file(content::ContentDirectory() / "days" / "sample_day.json");
  std::stringstream text;
  text << file.rdbuf();
  const content::DayParseResult parsed = content::ParseDayDescription(text.str(), "sample_day.json");
  EXPECT_EQ(parsed.errors, std::vector<std::string>{});
  EXPECT_GE(parsed.day.miniLevels.size(), content::kMinMiniLevels);
  const content::ItemUnlocks none;
  const DayContent fit{content::TrayDescriptions::Default(), content::BoxModels::Default(),
                       content::FoodCatalogue::Default(), none};
  EXPECT_EQ(content::CheckDay(parsed.day, 1, "sample_day.json", fit), std::vector<std::string>{});
}

// A tray no day names is never played, so a reader tuning it would change nothing; one left behind
// when its level became a special level misleads whoever edits the trays next.
TEST(DayFiles, EveryShippedTrayIsPlayedOnSomeDay) {
  std::set<std::string> named;
  auto collect = [&](const std::string& text, const std::string& fileName) {
    for (const auto& level : content::ParseDayDescription(text, fileName).day.miniLevels) named.insert(level.foodSetting);
  };
  for (int day = 1; day <= content::kDayCount; ++day) collect(ReadDayFile(day), fmt::format("day{}.json", day));
  std::ifstream sample(content::ContentDirectory() / "days" / "sample_day.json");
  std::stringstream text;
  text << sample.rdbuf();
  collect(text.str(), "sample_day.json");
  std::vector<std::string> unplayed;
  for (const content::TrayDescription& tray : content::TrayDescriptions::Default().Trays()) {
    if (!named.count(tray.name)) unplayed.push_back(tray.name);
  }
  EXPECT_EQ(unplayed, std::vector<std::string>{});
}

TEST(DayFiles, LaterDaysOfferMoreSetsAndFootprintsThanTheFirst) {
  auto variety = [](int day) {
    const content::DayDescription parsed = content::ParseDayDescription(ReadDayFile(day), "day").day;
    std::size_t sets = 0;
    std::set<int> kinds;
    for (std::size_t i = 1; i < parsed.miniLevels.size(); ++i) {
      const content::TrayDescription* tray = content::TrayDescriptions::Default().Find(parsed.miniLevels[i].foodSetting);
      if (!tray) continue;
      sets = std::max(sets, tray->sets.size());
      for (const content::TraySet& set : tray->sets) {
        const content::FoodRecord* record = content::FoodCatalogue::Default().Find(set.type);
        if (!record) continue;
        if (record->mode == content::PlacementMode::Free)
          kinds.insert(record->data->TapAndReleaseToPlaceOnly ? 100 : 101);
        else
          kinds.insert(static_cast<int>(record->data->RequiredPlacementType) + (record->data->CanStack ? 10 : 0));
      }
    }
    return std::make_pair(sets, kinds.size());
  };
  const auto first = variety(1);
  const auto last = variety(content::kDayCount);
  EXPECT_GT(last.first, first.first);
  EXPECT_GT(last.second, first.second);
}

// A small box of 4 x 3 cells as the game tiles it: its two two_two spots share the one_two spots'
// rows, so room counted in cells is not room to be had.
TEST(DayChecks, TraysThatDoNotFitAreNamedWithTheirBox) {
  content::BoxLayout layout;
  layout.model = game::LunchBoxType::LunchBox1;
  const content::BoxModels boxes =
      content::BoxModels::Parse(content::BoxModels::ToJson({content::GenerateBoxModel(layout)}), "boxes.json");
  content::TrayDescriptions trays;
  trays.Parse(R"({"trays": {
      "Fits": [{"food": "Pizza", "count": 2}, {"food": "Donut", "count": 4}],
      "TooManyCells": [{"food": "Pizza", "count": 2}, {"food": "Donut", "count": 5}],
      "WrongRows": [{"food": "Pizza", "count": 2}, {"food": "Fish", "count": 1}],
      "TooMuchLooseFood": [{"food": "Pizza", "count": 2}, {"food": "Cherry", "count": 8}],
      "OneSet": [{"food": "Apple", "count": 3}]}})",
              "trays.json", content::FoodCatalogue::Default());
  ASSERT_EQ(trays.Errors(), std::vector<std::string>{});
  content::DayDescription day;
  for (const char* tray : {"Fits", "TooManyCells", "WrongRows", "TooMuchLooseFood", "Missing", "", "OneSet"}) {
    content::MiniLevelDescription level;
    level.foodSetting = tray;
    day.miniLevels.push_back(level);
  }
  const content::ItemUnlocks none;
  const std::vector<std::string> errors =
      content::CheckDay(day, 1, "dayX.json", {trays, boxes, content::FoodCatalogue::Default(), none});
  ASSERT_EQ(errors.size(), 6u);
  EXPECT_EQ(errors[0].rfind("dayX.json: miniLevels[1]: tray \"TooManyCells\" does not fit LunchBox1", 0), 0u) << errors[0];
  EXPECT_NE(errors[1].find("\"WrongRows\" does not fit LunchBox1: its grid foods (1 one_two, 2 two_two)"),
            std::string::npos)
      << errors[1];
  EXPECT_NE(errors[2].find("\"TooMuchLooseFood\" does not fit LunchBox1: its free foods cover"), std::string::npos)
      << errors[2];
  EXPECT_NE(errors[3].find("miniLevels[4]: field \"foodSetting\" names no known tray \"Missing\""), std::string::npos)
      << errors[3];
  EXPECT_NE(errors[4].find("miniLevels[5]: field \"foodSetting\" must name a tray"), std::string::npos) << errors[4];
  EXPECT_NE(errors[5].find("miniLevels[6]: tray \"OneSet\" offers one set"), std::string::npos) << errors[5];
}

// Day 2 announces Sushi1 at mini level 2 and LunchBox3 at 1: a tray may offer a sushi of any
// variant only from level 3 on, the box from level 2 on, and both on every later day.
TEST(DayChecks, FoodsAndBoxesBeforeTheirUnlockAreNamedWithTheEntry) {
  const content::UnlockList dayOne = content::UnlockList::Parse(R"({"entries": []})", "day1.json");
  const content::UnlockList dayTwo = content::UnlockList::Parse(R"({"entries": [
    {"name": "Sushi", "type": "FoodItem", "food": "Sushi1", "bar": true, "showFrom": 1, "unlockAt": 2, "caption": "x"},
    {"name": "CloudBox", "type": "LunchBox", "box": "LunchBox3", "unlockAt": 1, "caption": "x"}]})", "day2.json");
  ASSERT_EQ(dayTwo.Errors(), std::vector<std::string>{});
  const content::ItemUnlocks unlocks = content::ItemUnlocks::From({&dayOne, &dayTwo});
  content::TrayDescriptions trays;
  trays.Parse(R"({"trays": {
      "Basic": [{"food": "Apple", "count": 2}, {"food": "Donut", "count": 2}],
      "Variant": [{"food": "Sushi3", "count": 2}, {"food": "Apple", "count": 2}]}})",
              "trays.json", content::FoodCatalogue::Default());
  ASSERT_EQ(trays.Errors(), std::vector<std::string>{});
  const content::DayContent shipped{trays, content::BoxModels::Default(), content::FoodCatalogue::Default(), unlocks};
  auto level = [](const char* tray, game::LunchBoxType box) {
    content::MiniLevelDescription description;
    description.foodSetting = tray;
    description.box = box;
    return description;
  };
  content::DayDescription day;
  day.miniLevels = {level("Basic", game::LunchBoxType::LunchBox1), level("Basic", game::LunchBoxType::LunchBox3),
                    level("Variant", game::LunchBoxType::LunchBox3), level("Variant", game::LunchBoxType::LunchBox1)};

  struct Case {
    int dayNumber;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {1,
       {"dayX.json: miniLevels[1]: field \"box\": LunchBox3 before its unlock \"CloudBox\" (day 2, after mini level 1)",
        "dayX.json: miniLevels[2]: field \"box\": LunchBox3 before its unlock \"CloudBox\" (day 2, after mini level 1)",
        "dayX.json: miniLevels[2]: tray \"Variant\" offers Sushi3 before its unlock \"Sushi\" (day 2, after mini level 2)",
        "dayX.json: miniLevels[3]: tray \"Variant\" offers Sushi3 before its unlock \"Sushi\" (day 2, after mini level 2)"}},
      {2,
       {"dayX.json: miniLevels[1]: field \"box\": LunchBox3 before its unlock \"CloudBox\" (day 2, after mini level 1)",
        "dayX.json: miniLevels[2]: tray \"Variant\" offers Sushi3 before its unlock \"Sushi\" (day 2, after mini level 2)"}},
      {3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayNumber);
    EXPECT_EQ(content::CheckDay(day, c.dayNumber, "dayX.json", shipped), c.errors);
  }
}

TEST(FootprintPacking, ChoosesSpotsThatLeaveRoomForTheRest) {
  // Three one_one cells in a row and a one_two spot over the first two: greedy one_one choices
  // would take the cells the one_two needs.
  const std::vector<content::SpotRect> spots = {
      {PlacementType::one_one, {0, 0}, {1, 1}},
      {PlacementType::one_one, {1, 0}, {2, 1}},
      {PlacementType::one_one, {2, 0}, {3, 1}},
      {PlacementType::one_two, {0, 0}, {2, 1}},
  };
  const auto packed = content::PackFootprints(spots, {PlacementType::one_one, PlacementType::one_two});
  ASSERT_TRUE(packed);
  EXPECT_EQ(*packed, (std::vector<int>{2, 3}));
  EXPECT_FALSE(content::PackFootprints(spots, {PlacementType::one_one, PlacementType::one_one, PlacementType::one_two}));
  // A spot already holding a food blocks every spot it overlaps.
  EXPECT_FALSE(content::PackFootprints(spots, {PlacementType::one_two}, {1}));
  EXPECT_EQ(*content::PackFootprints(spots, {PlacementType::one_one}, {3}), std::vector<int>{2});
  EXPECT_EQ(*content::PackFootprints(spots, {}), std::vector<int>{});
}

}  // namespace
