#include "app/AutoplayPackingPlan.h"

#include <gtest/gtest.h>

namespace {

using app::AutoplayPackingPlan;
using app::SeenSet;
using app::SeenSpot;
using app::SeenSpotState;
using game::PlacementType;

// A floor three cells wide and two deep: a one_one spot on every cell (0..2 front row, 3..5 back
// row) and two two_two spots, over columns 0-1 (6) and 1-2 (7). Two one_one foods taken
// nearest-first from the corner land on cells 0 and 1 and so cover a cell of both two_two spots.
std::vector<SeenSpot> ThreeByTwo() {
  std::vector<SeenSpot> spots;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      spots.push_back({{PlacementType::one_one, {x + 0.05f, y + 0.05f}, {x + 0.95f, y + 0.95f}}});
  for (int x = 0; x < 2; ++x) spots.push_back({{PlacementType::two_two, {x + 0.05f, 0.05f}, {x + 1.95f, 1.95f}}});
  return spots;
}

bool Overlap(const content::SpotRect& a, const content::SpotRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// What the game shows once a one_one food lies on `cell`: that spot used, the two_two spots over it
// blocked.
void PlaceOneOne(std::vector<SeenSpot>& spots, int cell) {
  spots[cell].state = SeenSpotState::Used;
  for (SeenSpot& spot : spots)
    if (spot.rect.type == PlacementType::two_two && Overlap(spot.rect, spots[cell].rect))
      spot.state = SeenSpotState::Unavailable;
}

TEST(AutoplayPackingPlan, KeepsRoomForTheTwoTwoThatNearestFirstWallsOff) {
  const std::vector<SeenSet> tray{{PlacementType::one_one, 2}, {PlacementType::two_two, 1}};

  std::vector<SeenSpot> greedy = ThreeByTwo();
  PlaceOneOne(greedy, 0);
  PlaceOneOne(greedy, 1);
  EXPECT_FALSE(AutoplayPackingPlan::For(greedy, {{PlacementType::one_one, 0}, {PlacementType::two_two, 1}}).Found())
      << "the nearest two cells leave the two_two no spot";

  std::vector<SeenSpot> spots = ThreeByTwo();
  const AutoplayPackingPlan plan = AutoplayPackingPlan::For(spots, tray);
  ASSERT_TRUE(plan.Found());
  const std::vector<int> ones = plan.OpenSpotsFor(0, spots);
  const std::vector<int> twos = plan.OpenSpotsFor(1, spots);
  ASSERT_EQ(ones.size(), 2u);
  ASSERT_EQ(twos.size(), 1u);
  for (const int one : ones) {
    EXPECT_EQ(spots[one].rect.type, PlacementType::one_one);
    EXPECT_FALSE(Overlap(spots[one].rect, spots[twos[0]].rect)) << "spot " << one;
  }
  EXPECT_EQ(spots[twos[0]].rect.type, PlacementType::two_two);
  EXPECT_TRUE(plan.Holds(spots, tray));

  // Following the plan keeps it; the two_two spot is still open after both one_one foods.
  PlaceOneOne(spots, ones[0]);
  PlaceOneOne(spots, ones[1]);
  const std::vector<SeenSet> afterOnes{{PlacementType::one_one, 0}, {PlacementType::two_two, 1}};
  EXPECT_TRUE(plan.Holds(spots, afterOnes));
  EXPECT_EQ(plan.OpenSpotsFor(1, spots), twos);
}

TEST(AutoplayPackingPlan, NoLongerHoldsWhenTheBoxChangesBehindItAndPlansAgain) {
  const std::vector<SeenSet> tray{{PlacementType::one_one, 2}, {PlacementType::two_two, 1}};
  std::vector<SeenSpot> spots = ThreeByTwo();
  const AutoplayPackingPlan plan = AutoplayPackingPlan::For(spots, tray);
  ASSERT_TRUE(plan.Found());
  const int planned = plan.OpenSpotsFor(0, spots).front();

  // A food put on its planned spot and taken back out again leaves the plan as good as before.
  PlaceOneOne(spots, planned);
  EXPECT_TRUE(plan.Holds(spots, {{PlacementType::one_one, 1}, {PlacementType::two_two, 1}}));
  EXPECT_FALSE(plan.Holds(spots, tray)) << "a placed food the tray still counts";
  spots = ThreeByTwo();
  EXPECT_TRUE(plan.Holds(spots, tray));

  // A food that lands beside the plan, under the planned two_two spot.
  spots = ThreeByTwo();
  const int twoTwo = plan.OpenSpotsFor(1, spots).front();
  const int stray = twoTwo == 6 ? 0 : 2;
  PlaceOneOne(spots, stray);
  const std::vector<SeenSet> left{{PlacementType::one_one, 1}, {PlacementType::two_two, 1}};
  EXPECT_FALSE(plan.Holds(spots, left));
  const AutoplayPackingPlan again = AutoplayPackingPlan::For(spots, left);
  ASSERT_TRUE(again.Found());
  EXPECT_TRUE(again.Holds(spots, left));
  EXPECT_NE(again.OpenSpotsFor(1, spots).front(), twoTwo);
}

TEST(AutoplayPackingPlan, LeavesOutStackableSetsWhenOnlyStackingMakesTheTrayFit) {
  std::vector<SeenSpot> spots = ThreeByTwo();
  // Four of the six cells already hold foods: two spots left for three foods.
  for (const int cell : {0, 1, 3, 4}) PlaceOneOne(spots, cell);
  const std::vector<SeenSet> tray{{PlacementType::one_one, 2, true}, {PlacementType::one_one, 1}};
  const AutoplayPackingPlan plan = AutoplayPackingPlan::For(spots, tray);
  ASSERT_TRUE(plan.Found());
  EXPECT_FALSE(plan.Covers(0));
  EXPECT_TRUE(plan.Covers(1));
  EXPECT_EQ(plan.OpenSpotsFor(1, spots).size(), 1u);
  EXPECT_TRUE(plan.Holds(spots, tray));

  EXPECT_FALSE(AutoplayPackingPlan::For(spots, {{PlacementType::one_one, 3}}).Found());
}

}  // namespace
