// The tiered box as data and as built: its trays' elements each name their tray, the built box
// has one playable tray per tray in play, and a day's check packs a tray's food across the trays.
#include "content/boxes/BoxModel.h"
#include "content/boxes/StackedBoxBuilder.h"
#include "content/days/DayChecks.h"
#include "engine/anim/Animator.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/lunchbox/LunchBoxSetting.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/lunchbox/LunchBoxStacked.h"
#include "game/lunchbox/PlacementsHandlerStackLayer.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementsHandler.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using content::BoxModels;

TEST(StackedBoxModel, ATrayElementMustNameATrayOfTheModelAndShareItsCompartmentsTray) {
  // The text stops inside the open placements list. Each case appends one placement and then
  // "]}]}", which closes the list, the box, the boxes list and the document.
  const std::string head = R"({"boxes": [{"model": "LunchBox9", "inner": [1, 1], "layers": 2,
      "compartments": [{"min": [-0.5, -0.5], "max": [0.5, 0.5], "layer": 1},
                       {"min": [-0.5, -0.5], "max": [0.5, 0.5], "layer": 2}],
      "placements": [)";
  // The three ways to get the tray wrong, in order: no layer at all in a model with trays, layer 3
  // where the model has 2, and layer 1 for a placement whose compartment 1 lies in layer 2.
  const struct {
    const char* placement;
    const char* field;
  } cases[] = {
      {R"({"type": "one_one", "compartment": 0, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]]})", "layer"},
      {R"({"type": "one_one", "compartment": 0, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]], "layer": 3})",
       "layer"},
      {R"({"type": "one_one", "compartment": 1, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]], "layer": 1})",
       "layer"},
  };
  for (const auto& c : cases) {
    const BoxModels models = BoxModels::Parse(head + c.placement + "]}]}", "bad.json");
    // Stops the test when nothing was reported, since the next check reads the first error.
    ASSERT_FALSE(models.Errors().empty()) << c.placement;
    // Looks for the quoted path, here "placements[0].layer", so an error about another field or
    // another element does not pass.
    EXPECT_NE(models.Errors().front().find(std::string("\"placements[0].") + c.field + "\""), std::string::npos)
        << models.Errors().front();
  }
  // The counterpart of the third case: the same compartment 1, now with the layer 2 that the
  // compartment itself has.
  const BoxModels good = BoxModels::Parse(
      head + R"({"type": "one_one", "compartment": 1, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]], "layer": 2})" +
          "]}]}",
      "good.json");
  EXPECT_TRUE(good.Errors().empty()) << good.Errors().front();
  ASSERT_EQ(good.Models().size(), 1u);
  EXPECT_EQ(good.Models()[0].placements[0].layer, 2);
}

class StackedBoxPrefab : public testing_support::GameTest {};

TEST_F(StackedBoxPrefab, BuildsTheTraysInPlayEachWithItsOwnSpotsAndTheLidOnTheTopOne) {
  const content::BoxModel* model = BoxModels::Default().Find(game::LunchBoxType::LunchBox9);
  ASSERT_NE(model, nullptr);
  // The loop below runs up to 4 trays, so the default model must have that many.
  ASSERT_EQ(model->layers, 4);
  for (int trays = 2; trays <= 4; ++trays) {
    SCOPED_TRACE(trays);
    engine::GameObject* box = content::StackedLunchBoxPrefab(*model, trays, {}).Build();
    EXPECT_TRUE(box->GetComponent<game::LunchBoxSetting>()->IsStackedBox);
    auto* stacked = box->GetComponent<game::LunchBoxStacked>();
    ASSERT_NE(stacked, nullptr);
    // The lid is moved by the animator on the box's root object. The stack's animator is a
    // separate field and must be set as well.
    EXPECT_EQ(stacked->lidAnimator.Get(), box->GetComponent<engine::Animator>());
    ASSERT_NE(stacked->stackAnimator.Get(), nullptr);
    // The parameter name carries the number of trays built, so a box of 3 needs UNSTACK_LAYER3.
    EXPECT_TRUE(stacked->stackAnimator->HasParameter("UNSTACK_LAYER" + std::to_string(trays)));
    EXPECT_TRUE(stacked->stackAnimator->HasParameter("SHOWOFF"));
    EXPECT_TRUE(box->GetComponentsInChildren<game::PlacementsHandler>(true).empty())
        << "no shared handler may switch the trays' spots on";

    const auto layers = box->GetComponentsInChildren<game::LunchBoxStackLayer>(true);
    ASSERT_EQ(layers.size(), static_cast<std::size_t>(trays));
    for (int t = 0; t < trays; ++t) {
      const game::LunchBoxStackLayer& tray = *layers[t];
      // Tray types count from 1 like the layer numbers in the model, while the index t counts from
      // 0.
      EXPECT_EQ(tray.Type, static_cast<game::LBStackLayerType>(t + 1));
      EXPECT_NE(tray.GetComponent<game::PlacementsHandlerStackLayer>(), nullptr);
      int expected = 0;
      // Each comparison adds 0 or 1, which counts the model's placements for this tray. Taking the
      // number from the model keeps the test valid when spots are added to or removed from the
      // data.
      for (const content::BoxPlacement& p : model->placements) expected += p.layer == t + 1;
      EXPECT_EQ(tray.GetComponentsInChildren<game::Placement>(true).size(), static_cast<std::size_t>(expected));
      int tapFaces = 0, floors = 0;
      for (const game::LunchBoxPart* part : tray.GetComponentsInChildren<game::LunchBoxPart>(true)) {
        // Counts a part only for its nearest tray above it, so a part that belongs to another tray
        // is not credited to this one.
        if (part->GetComponentInParent<game::LunchBoxStackLayer>() != &tray) continue;
        tapFaces += part->Part() == game::LunchBoxParts::BoxStackLayer;
        floors += part->Part() == game::LunchBoxParts::BoxInsideGround;
      }
      EXPECT_EQ(tapFaces, 1);
      EXPECT_EQ(floors, 1);
      // With 3 trays only t == 2 is the top. The comparison below demands the lid there and
      // demands its absence on every lower tray.
      const bool top = t + 1 == trays;
      EXPECT_EQ(tray.GetTransform()->Find("Lid") != nullptr, top);
    }
    // Clears this box away and steps the world before the next tray count builds its own.
    engine::Destroy(box);
    world().Steps(1);
  }
}

TEST(StackedBoxDayCheck, ATrayIsPackedAcrossTheTraysInPlayOnly) {
  content::TrayDescriptions trays;
  trays.Parse(R"({"trays": {"Tiers": [{"food": "Burger", "count": 2}, {"food": "Donut", "count": 4}]}})", "t.json",
              content::FoodCatalogue::Default());
  const content::ItemUnlocks none;
  const content::DayContent fit{trays, BoxModels::Default(), content::FoodCatalogue::Default(), none};
  // Two burgers and four donuts fill the two lower trays exactly: each has one 2 x 2 spot.
  const struct {
    // Two trays are the exact fit. Four trays must accept the same food with spots left over.
    int layers;
    bool fits;
  } cases[] = {{2, true}, {4, true}};
  for (const auto& c : cases) {
    content::DayDescription day;
    day.miniLevels.resize(2);
    day.miniLevels[1].type = game::MiniLevelType::StackedBox;
    day.miniLevels[1].box = game::LunchBoxType::LunchBox9;
    day.miniLevels[1].stackLayers = c.layers;
    day.miniLevels[1].foodSetting = "Tiers";
    // Copied after every field of the other level is set; an earlier copy would leave this level
    // with default values.
    day.miniLevels[0] = day.miniLevels[1];
    EXPECT_EQ(content::CheckDay(day, 1, "d.json", fit).empty(), c.fits) << c.layers;
  }
  content::DayDescription tooMuch;
  tooMuch.miniLevels.resize(2);
  for (auto& level : tooMuch.miniLevels) {
    level.type = game::MiniLevelType::StackedBox;
    level.box = game::LunchBoxType::LunchBox9;
    level.stackLayers = 2;
    level.foodSetting = "More";
  }
  // These 4 pieces are fewer than the 6 of "Tiers", yet they must be refused: three burgers need
  // three 2 x 2 spots and two trays offer two. The list is added to the same trays object that fit
  // was made from.
  trays.Parse(R"({"trays": {"More": [{"food": "Burger", "count": 3}, {"food": "Donut", "count": 1}]}})", "m.json",
              content::FoodCatalogue::Default());
  const std::vector<std::string> errors = content::CheckDay(tooMuch, 1, "d.json", fit);
  ASSERT_FALSE(errors.empty()) << "two trays hold two burgers at most";
  EXPECT_NE(errors.front().find("does not fit LunchBox9"), std::string::npos) << errors.front();

  // Keeps the box and the 2 trays of the failing day but goes back to food that fits, so the first
  // error has to be about the level type and not about packing.
  content::DayDescription regular = tooMuch;
  for (auto& level : regular.miniLevels) {
    level.type = game::MiniLevelType::RegularLevel;
    level.foodSetting = "Tiers";
  }
  const std::vector<std::string> typed = content::CheckDay(regular, 1, "d.json", fit);
  ASSERT_FALSE(typed.empty());
  EXPECT_NE(typed.front().find("StackedBox"), std::string::npos) << typed.front();
}

// A box is built with the trays it has, so "layers" beyond them would be played as fewer without
// a word: LunchBox1 has none, the two-tray model here two.
TEST(StackedBoxDayCheck, ALevelAsksForNoMoreTraysThanItsBoxHas) {
  // Both boxes offer two one_one spots, one per tray in LunchBox9 and both in the single
  // compartment of LunchBox1. The tray list "Two", one Apple and one Kiwi, therefore fits either
  // box and no packing error mixes with the errors about layers.
  BoxModels boxes = BoxModels::Parse(R"({"boxes": [{"model": "LunchBox9", "inner": [1, 1], "layers": 2,
      "compartments": [{"min": [-0.5, -0.5], "max": [0.5, 0.5], "layer": 1},
                       {"min": [-0.5, -0.5], "max": [0.5, 0.5], "layer": 2}],
      "placements": [
        {"type": "one_one", "compartment": 0, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]], "layer": 1},
        {"type": "one_one", "compartment": 1, "center": [0, 0], "size": [0.5, 0.5], "anchors": [[0, 0]], "layer": 2}]},
      {"model": "LunchBox1", "inner": [1, 1], "compartments": [{"min": [-0.5, -0.5], "max": [0.5, 0.5]}],
      "placements": [
        {"type": "one_one", "compartment": 0, "center": [-0.25, 0], "size": [0.5, 0.5], "anchors": [[0, 0]]},
        {"type": "one_one", "compartment": 0, "center": [0.25, 0], "size": [0.5, 0.5], "anchors": [[0, 0]]}]}]})",
                                     "boxes.json");
  // Compared with an empty list rather than tested with empty(), so a failure prints the errors
  // themselves.
  ASSERT_EQ(boxes.Errors(), std::vector<std::string>{});
  content::TrayDescriptions trays;
  trays.Parse(R"({"trays": {"Two": [{"food": "Apple", "count": 1}, {"food": "Kiwi", "count": 1}]}})", "t.json",
              content::FoodCatalogue::Default());
  ASSERT_EQ(trays.Errors(), std::vector<std::string>{});
  const content::ItemUnlocks none;
  const content::DayContent content{trays, boxes, content::FoodCatalogue::Default(), none};
  // Zero layers pass on both boxes. Asking for too many gives one of two messages: the limit when
  // the box has trays (3 asked, 2 there), or that it has none to stack.
  const struct {
    game::MiniLevelType type;
    game::LunchBoxType box;
    int layers;
    std::vector<std::string> errors;
  } cases[] = {
      {game::MiniLevelType::StackedBox, game::LunchBoxType::LunchBox9, 2, {}},
      {game::MiniLevelType::StackedBox, game::LunchBoxType::LunchBox9, 0, {}},
      {game::MiniLevelType::StackedBox, game::LunchBoxType::LunchBox9, 3,
       {"d.json: miniLevels[1]: field \"layers\": LunchBox9 stacks 2 trays at most"}},
      {game::MiniLevelType::RegularLevel, game::LunchBoxType::LunchBox1, 0, {}},
      {game::MiniLevelType::RegularLevel, game::LunchBoxType::LunchBox1, 2,
       {"d.json: miniLevels[1]: field \"layers\": LunchBox1 has no trays to stack"}},
  };
  for (const auto& c : cases) {
    content::MiniLevelDescription level;
    level.type = c.type;
    level.box = c.box;
    level.stackLayers = c.layers;
    level.foodSetting = "Two";
    content::MiniLevelDescription unplayed = level;
    // The first level is the same but asks for no layers, so it adds no error of its own.
    unplayed.stackLayers = 0;
    content::DayDescription day;
    day.miniLevels = {unplayed, level};
    // The whole list is compared, so a second error, or one that names miniLevels[0], fails the
    // case too.
    EXPECT_EQ(content::CheckDay(day, 1, "d.json", content), c.errors) << c.layers << " on " << game::ToString(c.box);
  }
}

}  // namespace
