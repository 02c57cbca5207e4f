// A regular level ends with a full box: the player expects the last food to close a packed box,
// not a half-empty one praised as perfect.
#include "content/ContentLocation.h"
#include "content/GameScenes.h"
#include "content/boxes/BoxLayoutGenerator.h"
#include "content/days/DayChecks.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

// Takes just the day out of the parse result and drops its errors; the DayFiles tests are the ones
// that report mistakes in reading.
content::DayDescription ReadDay(const std::string& fileName) {
  std::ifstream file(content::ContentDirectory() / "days" / fileName);
  std::stringstream text;
  text << file.rdbuf();
  return content::ParseDayDescription(text.str(), fileName).day;
}

TEST(FullBoxes, EveryRegularLevelOfEveryShippedDayFillsItsBox) {
  const content::DayContent shipped{content::TrayDescriptions::Default(), content::BoxModels::Default(),
                                    content::FoodCatalogue::Default(), content::ItemUnlocks::Default()};
  // Errors are gathered over all days and the sample day before the single comparison, so one run
  // names each level that falls short instead of stopping at the first.
  std::vector<std::string> errors;
  for (int day = 1; day <= content::kDayCount; ++day) {
    const std::string fileName = fmt::format("day{}.json", day);
    for (const std::string& error : content::CheckBoxesFilled(ReadDay(fileName), fileName, shipped))
      errors.push_back(error);
  }
  for (const std::string& error : content::CheckBoxesFilled(ReadDay("sample_day.json"), "sample_day.json", shipped))
    errors.push_back(error);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// LunchBox1 as the game tiles it: 4 x 3 cells of 0.5, a floor of 3.0.
TEST(FullBoxes, AHalfEmptyBoxIsNamedAndFreeFoodsCountForTheFloorTheyMayCover) {
  content::BoxLayout layout;
  layout.model = game::LunchBoxType::LunchBox1;
  // The generated model goes out to JSON and back through Parse, so the test works on a box read
  // the same way as one from a file.
  const content::BoxModels boxes =
      content::BoxModels::Parse(content::BoxModels::ToJson({content::GenerateBoxModel(layout)}), "boxes.json");
  content::TrayDescriptions trays;
  trays.Parse(R"({"trays": {
      "HalfEmpty": [{"food": "Apple", "count": 4}, {"food": "Donut", "count": 2}],
      "EveryCell": [{"food": "Apple", "count": 8}, {"food": "Donut", "count": 4}],
      "PizzasAndBerries": [{"food": "Pizza", "count": 2}, {"food": "Apple", "count": 2}, {"food": "Cherry", "count": 3}],
      "PizzasOnly": [{"food": "Pizza", "count": 2}, {"food": "Apple", "count": 2}]}})",
              "trays.json", content::FoodCatalogue::Default());
  ASSERT_EQ(trays.Errors(), std::vector<std::string>{});
  const content::BoxModel& box = boxes.Models().at(0);
  struct Case {
    const char* tray;
    float filled;
  };
  // Apples and donuts take one cell each and a pizza four, out of 12. HalfEmpty covers 4 + 2 = 6
  // cells, or 0.5; EveryCell 8 + 4 = 12, or 1.0; PizzasOnly 2 x 4 + 2 = 10, or 0.8333.
  const Case cases[] = {{"HalfEmpty", 0.5f}, {"EveryCell", 1.0f}, {"PizzasOnly", 0.8333f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tray);
    const auto filled = content::FloorShareFilled(*trays.Find(c.tray), box, content::FoodCatalogue::Default());
    ASSERT_TRUE(filled);
    EXPECT_NEAR(*filled, c.filled, 1e-3f);
  }
  // Two pizzas and two apples leave two cells; three cherries scatter over them.
  EXPECT_GT(*content::FloorShareFilled(*trays.Find("PizzasAndBerries"), box, content::FoodCatalogue::Default()),
            *content::FloorShareFilled(*trays.Find("PizzasOnly"), box, content::FoodCatalogue::Default()));

  content::DayDescription day;
  // The full trays at positions 0 and 2 must stay out of the errors, and the short ones at 1 and 3
  // must be named with their own index. At 90% the line lies at 10.8 of 12 cells, so the 10 cells
  // of PizzasOnly just miss it, while 11 would do.
  for (const char* tray : {"EveryCell", "HalfEmpty", "EveryCell", "PizzasOnly"}) {
    content::MiniLevelDescription level;
    level.foodSetting = tray;
    level.box = game::LunchBoxType::LunchBox1;
    day.miniLevels.push_back(level);
  }
  // An empty unlock list is enough here, as the expected messages concern the filled floor alone.
  const content::ItemUnlocks none;
  EXPECT_EQ(content::CheckBoxesFilled(day, "dayX.json", {trays, boxes, content::FoodCatalogue::Default(), none}),
            (std::vector<std::string>{
                "dayX.json: miniLevels[1]: tray \"HalfEmpty\" fills 50% of LunchBox1's floor; a regular level fills "
                "at least 90%",
                "dayX.json: miniLevels[3]: tray \"PizzasOnly\" fills 83% of LunchBox1's floor; a regular level fills "
                "at least 90%"}));
}

}  // namespace
