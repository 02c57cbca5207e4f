#include "game/placement/FoodPlacer.h"
#include "game/placement/Placement.h"
#include "tests/game/placement/PlacementScene.h"

using namespace game;
using content::BoxLayout;

namespace {

enum class Freeing { UndoEach, Reload };

struct Crossing {
  const char* name;
  PlacementType first, second;  // placed first and left to rest / dropped over them right after the switch
  std::size_t firstFoods;
  Freeing freeing;  // how the first foods are taken back while the second set is selected
};

// The spots of the second footprint were hidden while the first foods came to rest, so nothing
// but the switch itself tells them what lies on them.
class ReshownSpots : public testing_support::PlacementScene, public ::testing::WithParamInterface<Crossing> {
 protected:
  engine::Vector3 At(const Placement* spot) const { return spot->GetTransform()->GetPosition(); }
  // A finger on the middle of a spot meets one of its anchor points.
  engine::Vector3 Middle(const Placement* spot) const { return At(spot) + engine::Vector3(0.05f, 0, 0.05f); }
  std::vector<engine::Vector3> Middles(PlacementType type) const {
    std::vector<engine::Vector3> points;
    for (const Placement* spot : Spots(type)) points.push_back(Middle(spot));
    return points;
  }
};

const BoxLayout kSquare{LunchBoxType::LunchBox1, 2, 2, {}, {PlacementType::one_one, PlacementType::two_two}};

TEST_P(ReshownSpots, RefuseADropRightAfterTheSwitchAndTakeItOnceTheFoodsUnderThemAreTakenBack) {
  const Crossing& c = GetParam();
  // Set 0 holds the one_one Kiwis, set 1 the two_two Pizza.
  const int firstSet = c.first == PlacementType::one_one ? 0 : 1;
  Build(kSquare, {{FoodItemType::Kiwi, 4}, {FoodItemType::Pizza, 1}});
  SelectSet(firstSet);
  Stroke(Middles(c.first), 3);
  ASSERT_EQ(FoodsInBox().size(), c.firstFoods);
  Settle();

  // The release over the tray and, the very next frame, the finger on the box.
  input->Tap(TrayScreenOf(1 - firstSet));
  Stroke(Middles(c.second), 3);
  EXPECT_EQ(FoodsInBox().size(), c.firstFoods);
  for (const Placement* spot : Spots(c.second)) {
    EXPECT_EQ(spot->State(), PlacementState::Blocked);
    EXPECT_FALSE(spot->placementHighlight->ActiveSelf());
  }

  // The second set is selected: the box's undo and reload take back the first foods all the same.
  if (c.freeing == Freeing::UndoEach) {
    for (std::size_t i = 0; i < c.firstFoods; ++i) {
      rig.placer->Undo();
      world().StepSeconds(0.2);
    }
  } else {
    rig.placer->Reload();
    world().StepSeconds(0.2);
  }
  ASSERT_TRUE(FoodsInBox().empty());
  for (const Placement* spot : Spots(c.second)) EXPECT_EQ(spot->State(), PlacementState::NotUsed);
  if (c.freeing == Freeing::Reload) {
    // Reload frees every spot, the hidden ones too, refills the tray and unselects its sets: the
    // player picks the food again.
    for (const Placement* spot : Spots(c.first)) EXPECT_EQ(spot->State(), PlacementState::NotUsed);
    SelectSet(1 - firstSet);
  }
  Stroke(Middles(c.second), 3);
  EXPECT_EQ(FoodsInBox().size(), Spots(c.second).size());
}

INSTANTIATE_TEST_SUITE_P(PlacementBlocking, ReshownSpots,
                         ::testing::Values(
                             Crossing{"KiwisThenPizzaUndone", PlacementType::one_one, PlacementType::two_two, 4,
                                      Freeing::UndoEach},
                             Crossing{"PizzaThenKiwisUndone", PlacementType::two_two, PlacementType::one_one, 1,
                                      Freeing::UndoEach},
                             Crossing{"KiwisThenPizzaReloaded", PlacementType::one_one, PlacementType::two_two, 4,
                                      Freeing::Reload},
                             Crossing{"PizzaThenKiwisReloaded", PlacementType::two_two, PlacementType::one_one, 1,
                                      Freeing::Reload}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
