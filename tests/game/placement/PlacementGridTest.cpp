/*
 * Strokes a finger along a row of three one_one spots and back again, and checks that each spot
 * ends up with exactly one food that falls to the floor.
 */
#include "game/lunchbox/LunchBox.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/PlacementPoint.h"
#include "game/placement/PlacementsHandler.h"
#include "tests/game/placement/PlacementScene.h"

using namespace game;
using content::BoxLayout;
using content::TraySet;

namespace {

class PlacementGrid : public testing_support::PlacementScene {
 protected:
  engine::Vector3 At(const Placement* spot) const { return spot->GetTransform()->GetPosition(); }
  int ActiveSpots() const {
    int active = 0;
    for (const Placement* spot : box.placements->AllPlacements()) active += spot->GetGameObject()->ActiveSelf();
    return active;
  }
};

const BoxLayout kThreeByOne{game::LunchBoxType::LunchBox1, 3, 1, {}, {PlacementType::one_one}};

TEST_F(PlacementGrid, SlidingOverThreeFreeSpotsFillsThemAndSlidingBackAddsNothing) {
  // Six apples for three spots: the tray still has food on the way back, so only the used spots
  // can be what refuses more.
  Build(kThreeByOne, {{FoodItemType::Apple, 6}});
  SelectSet(0);
  const auto spots = Spots(PlacementType::one_one);
  ASSERT_EQ(spots.size(), 3u);
  Stroke({At(spots[0]), At(spots[1]), At(spots[2]), At(spots[1]), At(spots[0])});
  EXPECT_EQ(FoodsInBox().size(), 3u);
  for (const Placement* spot : spots) {
    EXPECT_EQ(spot->State(), PlacementState::Used);
    EXPECT_EQ(spot->StackedItemsCount(), 1);
  }
  // Three of the six apples have left the tray, one per spot.
  EXPECT_EQ(tray.sets[0]->ItemIndex(), 3);
  // Foods start above their spots, so state and height are only worth checking after the fall.
  Settle();
  for (const FoodItem* food : FoodsInBox()) {
    EXPECT_EQ(food->State(), FoodItemState::Placed);
    EXPECT_NEAR(food->GetTransform()->GetPosition().y, 0.0f, 0.05f);
  }
}

}  // namespace
