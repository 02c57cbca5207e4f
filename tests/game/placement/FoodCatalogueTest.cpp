/*
 * Checks the food catalogue from two sides. The shipped one must load without errors, hold a
 * record for each food kind and offer a broad enough mix of footprints and ways of placing. The
 * parser is then given single faulty entries; each must leave no record and an error that names
 * the file, the entry counted from 0, and the field.
 */
#include "content/foods/FoodCatalogue.h"
#include "game/placement/FoodItemType.h"

#include <gtest/gtest.h>

#include <set>

using content::FoodCatalogue;
using content::PlacementMode;
using game::PlacementType;

namespace {

TEST(FoodCatalogue, ShipsEveryFoodKindWithAVariedFairMix) {
  const FoodCatalogue& catalogue = FoodCatalogue::Default();
  ASSERT_TRUE(catalogue.Errors().empty()) << catalogue.Errors().front();
  // One value of the enum has no record. A kind added to the enum without an entry in the
  // catalogue fails here.
  EXPECT_EQ(catalogue.Records().size(), game::kFoodItemTypeCount - 1);
  std::set<PlacementType> footprints;
  int free = 0, stackable = 0, tapOnly = 0;
  for (const content::FoodRecord& record : catalogue.Records()) {
    EXPECT_GT(record.data->Calories, 0) << game::ToString(record.data->Type);
    // Only grid foods count towards the footprints, so a footprint used by free foods alone would
    // be missed by the check for all five.
    if (record.mode == PlacementMode::Grid) footprints.insert(record.data->RequiredPlacementType);
    free += record.mode == PlacementMode::Free;
    stackable += record.data->CanStack;
    tapOnly += record.data->TapAndReleaseToPlaceOnly;
  }
  EXPECT_EQ(footprints.size(), 5u);
  // Lower limits, not exact numbers, so that foods can be added without touching the test.
  EXPECT_GE(free, 15);
  EXPECT_GE(stackable, 5);
  EXPECT_GE(tapOnly, 3);
  for (game::FoodItemType kind : {game::FoodItemType::Donut, game::FoodItemType::OrangeJuice,
                                  game::FoodItemType::ChocolateCake, game::FoodItemType::Cookies}) {
    EXPECT_NE(catalogue.Find(kind), nullptr) << game::ToString(kind);
  }
  EXPECT_TRUE(catalogue.Find(game::FoodItemType::OrangeJuice)->data->TapAndReleaseToPlaceOnly);
  EXPECT_TRUE(catalogue.Find(game::FoodItemType::Cookies)->data->CanStack);
}

TEST(FoodCatalogue, AFaultyEntryIsLeftOutWithItsFileEntryAndFieldNamed) {
  struct Case {
    const char* entry;
    const char* field;
  };
  // A sound look shared by all rows, so that the first error can only come from the row's own
  // fields.
  const char* look = R"("look": {"kind": "fruit", "size": [0.3, 0.3, 0.3], "colors": ["#FF0000"]})";
  // The required fields depend on the mode: grid needs a placement, free needs a spawn offset, and
  // `tapOnly` is refused on a grid food.
  const Case cases[] = {
      {R"("type": "Apel", "mode": "grid", "placement": "one_one", "calories": 5)", "type"},
      {R"("type": "Apple", "mode": "grid", "calories": 5)", "placement"},
      {R"("type": "Apple", "mode": "free", "calories": 5)", "spawnOffset"},
      {R"("type": "Apple", "mode": "grid", "placement": "one_one", "tapOnly": true, "calories": 5)", "tapOnly"},
      {R"("type": "Apple", "mode": "grid", "placement": "one_one", "calories": -1)", "calories"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"foods": [{)") + c.entry + ", " + look + "}]}";
    const FoodCatalogue catalogue = FoodCatalogue::Parse(text, "foods.json");
    EXPECT_TRUE(catalogue.Records().empty()) << c.field;
    ASSERT_FALSE(catalogue.Errors().empty()) << c.field;
    EXPECT_NE(catalogue.Errors()[0].find("foods.json: entry 0"), std::string::npos) << catalogue.Errors()[0];
    EXPECT_NE(catalogue.Errors()[0].find(std::string("field \"") + c.field + "\""), std::string::npos)
        << catalogue.Errors()[0];
  }
  // Differs from the shared look only in its width, 0.9 instead of 0.3, which is too wide for a
  // single cell.
  const FoodCatalogue tooBig = FoodCatalogue::Parse(
      R"({"foods": [{"type": "Apple", "mode": "grid", "placement": "one_one", "calories": 5,
                     "look": {"kind": "fruit", "size": [0.9, 0.3, 0.3], "colors": ["#FF0000"]}}]})",
      "foods.json");
  ASSERT_FALSE(tooBig.Errors().empty());
  EXPECT_NE(tooBig.Errors()[0].find("does not fit its one_one footprint"), std::string::npos);
}

}  // namespace
