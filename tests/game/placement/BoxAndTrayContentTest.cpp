/*
 * Checks the shipped box and tray data, the parsers that read them and the builders that turn them
 * into scene objects. The shipped files are held against the layouts in code and against rules
 * worked out from their own sizes, so a changed layout needs a regenerated boxes.json. The parsers
 * are fed faulty text and must name the file, the place and the field while leaving the bad entry
 * out. The last tests build a level's box and tray in a World and count the components against the
 * model they came from.
 */
#include "content/ContentLocation.h"
#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxLayoutGenerator.h"
#include "content/levels/LevelHooks.h"
#include "content/levels/TrayDescriptions.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/placement/OverFlowCollider.h"
#include "game/placement/PerfectionChecker.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementPoint.h"
#include "game/placement/PlacementsHandler.h"
#include "game/placement/TagsAndLayers.h"
#include "tests/support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using content::BoxModels;
using content::TrayDescriptions;
using game::PlacementType;

namespace {

// A file that cannot be opened gives an empty string instead of an error, so the caller sees it as
// text that differs.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  // Copies the whole stream buffer; reading with >> into a string would stop at the first
  // whitespace.
  text << in.rdbuf();
  return text.str();
}

TEST(ShippedBoxModels, AreWhatTheirCompactDescriptionsGenerate) {
  std::vector<content::BoxModel> generated;
  for (const content::BoxLayout& layout : content::GameBoxLayouts()) generated.push_back(content::GenerateBoxModel(layout));
  // Compared as text, so the shipped file must match the generator's formatting too, not only its
  // values.
  const std::string expected = BoxModels::ToJson(generated);
  const std::string path = (content::ContentDirectory() / "boxes/boxes.json").string();
  if (ReadFile(path) != expected) {
    const std::string fresh = std::filesystem::temp_directory_path() / "boxes.json";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // message points to it. The shipped file is left untouched; copying is up to whoever reads the
    // failure.
    std::ofstream(fresh) << expected;
    FAIL() << path << " differs from GameBoxLayouts(); the generated file is at " << fresh << ", copy it over";
  }
}

TEST(ShippedBoxModels, NineModelsLoadCleanlyWithEveryFittingFootprintInEveryCompartment) {
  const BoxModels& models = BoxModels::Default();
  // GoogleTest evaluates the streamed message only when the check fails, so `front()` is not
  // called on an empty list.
  EXPECT_TRUE(models.Errors().empty()) << models.Errors().front();
  ASSERT_EQ(models.Models().size(), 9u);
  // The enum values 1 to 9 are the nine models, so the number can be cast to the type and also
  // printed in the messages.
  for (int m = 1; m <= 9; ++m) {
    const content::BoxModel* box = models.Find(static_cast<game::LunchBoxType>(m));
    ASSERT_NE(box, nullptr) << "LunchBox" << m;
    for (std::size_t c = 0; c < box->compartments.size(); ++c) {
      // Size in cells: a compartment of 1.5 by 1.0 with cells of 0.5 is 3 by 2. All footprints but
      // two_three then fit, since that one needs three cells in y.
      const engine::Vector2 cells = box->compartments[c].Size() / box->cellSize;
      std::set<PlacementType> offered;
      for (const content::BoxPlacement& p : box->placements) {
        // A set, because one footprint may be placed at several spots in a compartment; only
        // whether it is offered matters here.
        if (p.compartment == static_cast<int>(c)) offered.insert(p.type);
      }
      // Paired by index with `footprints` below, so the two lists have to be kept in the same
      // order.
      const bool fits[] = {true, cells.y >= 2, cells.x >= 2 && cells.y >= 2, cells.x >= 2 && cells.y >= 3, cells.x >= 2};
      const PlacementType footprints[] = {PlacementType::one_one, PlacementType::one_two, PlacementType::two_two,
                                          PlacementType::two_three, PlacementType::two_one};
      for (int f = 0; f < 5; ++f) {
        // An equality, so it fails both when a fitting footprint is missing and when one is
        // offered in a compartment too small for it.
        EXPECT_EQ(offered.count(footprints[f]) == 1, fits[f])
            << "LunchBox" << m << " compartment " << c << " " << game::ToString(footprints[f]);
      }
    }
  }
}

TEST(ShippedBoxModels, MistakesNameTheFileTheEntryAndTheField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // Each row breaks one thing in a small box: an unknown footprint name, an anchor at x = 3 where
  // the box ends at 1, a compartment index of 2 where only index 0 exists, and a model outside the
  // known ones.
  const Case cases[] = {
      {R"({"boxes": [{"model": "LunchBox1", "inner": [2, 1], "compartments": [{"min": [-1, -0.5], "max": [1, 0.5]}],
          "placements": [{"type": "three_three", "compartment": 0, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]]}]}]})",
       "placements[0].type"},
      {R"({"boxes": [{"model": "LunchBox1", "inner": [2, 1], "compartments": [{"min": [-1, -0.5], "max": [1, 0.5]}],
          "placements": [{"type": "one_one", "compartment": 0, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[3, 0]]}]}]})",
       "placements[0].anchors"},
      {R"({"boxes": [{"model": "LunchBox1", "inner": [2, 1], "compartments": [{"min": [-1, -0.5], "max": [1, 0.5]}],
          "placements": [{"type": "one_one", "compartment": 2, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]]}]}]})",
       "placements[0].compartment"},
      {R"({"boxes": [{"model": "LunchBox12", "inner": [2, 1], "compartments": [], "placements": []}]})", "model"},
  };
  for (const Case& c : cases) {
    const BoxModels models = BoxModels::Parse(c.text, "bad.json");
    ASSERT_FALSE(models.Errors().empty()) << c.field;
    // One bad placement drops the whole box, so no half-read model can be found later.
    EXPECT_TRUE(models.Models().empty()) << c.field;
    EXPECT_NE(models.Errors().front().find("bad.json: entry 0"), std::string::npos) << models.Errors().front();
    // The field is searched for with its quotes, so that "model" cannot match a longer name or
    // other words in the message.
    EXPECT_NE(models.Errors().front().find(std::string("\"") + c.field + "\""), std::string::npos)
        << models.Errors().front();
  }
  EXPECT_NE(BoxModels::Parse("{not json", "bad.json").Errors().front().find("not valid JSON"), std::string::npos);
}

TEST(TrayDescriptionsFormat, ShippedTraysLoadCleanly) {
  const TrayDescriptions& trays = TrayDescriptions::Default();
  EXPECT_TRUE(trays.Errors().empty()) << trays.Errors().front();
  const content::TrayDescription* sample = trays.Find("SampleTray1");
  ASSERT_NE(sample, nullptr);
  // Fatal on purpose: the next lines index into the sets.
  ASSERT_EQ(sample->sets.size(), 3u);
  EXPECT_EQ(sample->sets[1].type, game::FoodItemType::Apple);
  EXPECT_EQ(sample->sets[1].count, 4);
}

TEST(TrayDescriptionsFormat, AFaultyTrayIsLeftOutWithItsMistakeNamedAndTheRestLoads) {
  struct Case {
    const char* tray;
    const char* mistake;
  };
  // Counts of 0, 13 and 2.5 are refused, the last because a count must be whole. A food may appear
  // only once in a tray, and the longest row lists nine sets against the limit of eight. An empty
  // list and a bare object get the same message.
  const Case cases[] = {
      {R"([{"food": "Apel", "count": 2}])", "field \"[0].food\": unknown food \"Apel\""},
      {R"([{"food": "Apple", "count": 0}])", "field \"[0].count\""},
      {R"([{"food": "Apple", "count": 2.5}])", "field \"[0].count\""},
      {R"([{"food": "Apple", "count": 13}])", "field \"[0].count\""},
      {R"([{"food": "Apple", "count": 2}, {"food": "Apple", "count": 1}])", "field \"[1].food\": listed twice"},
      {R"([])", "expected a list of sets"},
      {R"({"food": "Apple"})", "expected a list of sets"},
      {R"([{"food": "Apple", "count": 1}, {"food": "Kiwi", "count": 1}, {"food": "Donut", "count": 1},
           {"food": "Sushi1", "count": 1}, {"food": "Sushi2", "count": 1}, {"food": "Cookies", "count": 1},
           {"food": "Cherry", "count": 1}, {"food": "Carrot", "count": 1}, {"food": "Banana", "count": 1}])",
       "at most 8 sets"},
  };
  for (const Case& c : cases) {
    TrayDescriptions trays;
    // The sound tray stands before the faulty one in the same text, so finding it afterwards shows
    // that the mistake costs only its own tray.
    trays.Parse(std::string(R"({"trays": {"Good": [{"food": "Kiwi", "count": 3}], "Bad": )") + c.tray + "}}",
                "trays.json", content::FoodCatalogue::Default());
    ASSERT_EQ(trays.Errors().size(), 1u) << c.tray;
    EXPECT_NE(trays.Errors()[0].find("trays.json: tray \"Bad\": "), std::string::npos) << trays.Errors()[0];
    EXPECT_NE(trays.Errors()[0].find(c.mistake), std::string::npos) << trays.Errors()[0];
    EXPECT_EQ(trays.Find("Bad"), nullptr);
    EXPECT_NE(trays.Find("Good"), nullptr);
  }
  // Parsing adds to what the object already holds. When a second file repeats a tray name, the
  // first one stays: T keeps its Kiwi, and the error names b.json.
  TrayDescriptions twice;
  twice.Parse(R"({"trays": {"T": [{"food": "Kiwi", "count": 3}]}})", "a.json", content::FoodCatalogue::Default());
  twice.Parse(R"({"trays": {"T": [{"food": "Apple", "count": 1}]}})", "b.json", content::FoodCatalogue::Default());
  ASSERT_EQ(twice.Errors().size(), 1u);
  EXPECT_NE(twice.Errors()[0].find("b.json: tray \"T\""), std::string::npos);
  EXPECT_EQ(twice.Find("T")->sets[0].type, game::FoodItemType::Kiwi);
  TrayDescriptions broken;
  broken.Parse("[1, 2", "c.json", content::FoodCatalogue::Default());
  ASSERT_EQ(broken.Errors().size(), 1u);
  EXPECT_NE(broken.Errors()[0].find("c.json: not valid JSON"), std::string::npos);
}

class LevelHooks : public testing_support::GameTest {};

TEST_F(LevelHooks, BuildTheLevelsRealBoxModelAndItsTray) {
  // The layers have to exist before the box is built, and the divider count further down looks its
  // layer up again.
  game::TagsAndLayers::Register();
  content::MiniLevelDescription level;
  level.box = game::LunchBoxType::LunchBox2;
  level.foodSetting = "SampleTray2";
  const content::DaySceneHooks hooks = content::LevelContentHooks();
  engine::GameObject* holder = MakeObject("Holder");
  // The 3 is the level's number; it ends up in the names of both objects, while the model's name
  // comes from the box type.
  engine::GameObject* box = hooks.buildBox(level, 3, holder->GetTransform());
  engine::GameObject* setting = hooks.buildItemSetting(level, 3, holder->GetTransform());

  EXPECT_EQ(box->GetName(), "LunchBox2_3");
  EXPECT_NE(box->GetComponent<game::LunchBox>(), nullptr);
  const content::BoxModel& model = *BoxModels::Default().Find(game::LunchBoxType::LunchBox2);
  EXPECT_EQ(box->GetComponentsInChildren<game::Placement>(true).size(), model.placements.size());
  // Each compartment has one perfection checker and one overflow collider of its own.
  EXPECT_EQ(box->GetComponentsInChildren<game::PerfectionChecker>(true).size(), model.compartments.size());
  EXPECT_EQ(box->GetComponentsInChildren<game::OverFlowCollider>(true).size(), model.compartments.size());
  int dividers = 0;
  for (engine::Transform* child : box->GetTransform()->Children()) {
    // Adds the comparison as 0 or 1. Only direct children of the box are visited, so a divider
    // placed deeper would not be counted.
    dividers += child->GetGameObject()->GetLayer() == game::TagsAndLayers::Layer(game::TagsAndLayers::LunchBoxDivider);
  }
  EXPECT_EQ(dividers, static_cast<int>(model.dividers.size()));
  // Without this, a model with no dividers would match a box with none and the check above would
  // prove nothing.
  EXPECT_GE(dividers, 1);

  EXPECT_EQ(setting->GetName(), "FoodSetting_3");
  ASSERT_NE(setting->GetComponent<game::LevelFoodSetting>(), nullptr);
  const auto sets = setting->GetComponentsInChildren<game::FoodItemSet>(true);
  ASSERT_EQ(sets.size(), 4u);
  // The sets are asked for their foods only after a frame has run.
  world().Steps(1);
  EXPECT_EQ(sets[2]->NumberOfFoodItems(), 6);
  EXPECT_EQ(sets[2]->MyFoodItem()->Data().Type, game::FoodItemType::Cherry);
}

TEST_F(LevelHooks, AnUnknownTrayGivesABareSettingAndABoxWithoutModelBorrowsAShapeButKeepsItsType) {
  content::MiniLevelDescription level;
  level.box = game::LunchBoxType::none;
  level.foodSetting = "NoSuchTray";
  // The builder still returns an object for an unknown tray, only without the setting component,
  // so a caller must check for the component and not for a null object.
  engine::GameObject* setting = content::BuildLevelFoodSetting(level, 1, nullptr);
  EXPECT_EQ(setting->GetComponent<game::LevelFoodSetting>(), nullptr);
  engine::GameObject* box = content::BuildLevelBox(level, 1, nullptr);
  EXPECT_EQ(box->GetName(), "none_1");
  // The box type has no model of its own, yet the box has places for food, while its name still
  // carries the type it was asked for.
  EXPECT_FALSE(box->GetComponentsInChildren<game::Placement>(true).empty());
}

}  // namespace
