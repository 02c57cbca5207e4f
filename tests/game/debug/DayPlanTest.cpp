// Where the developer's jump puts the day-position keys, for a small plan of days with optional
// levels: the values the day flow itself would have saved on reaching that level.
#include "game/debug/DayPlan.h"

#include <gtest/gtest.h>

namespace {

using game::DayPlan;
using Position = game::SimpleSaveSystem::DayPosition;

// Scene 1: three regular levels; scene 2: level 2 optional; scene 3: seven regular levels.
DayPlan SmallPlan() {
  return DayPlan{{{false, false, false, false}, {false, false, true, false}, std::vector<bool>(8, false)}};
}

TEST(DayPlan, PositionsCountTheRegularLevelsBeforeThem) {
  const struct {
    int day, miniLevel;
    Position expected;
  } cases[] = {
      {1, 1, {1, 1, 1, 1, 1}},
      {1, 3, {1, 1, 3, 3, 3}},
      {2, 1, {2, 2, 1, 4, 1}},   // day 1 ends with global level 3 + 1
      {2, 2, {2, 2, 2, 4, 1}},   // an optional level shares the number of the one before it
      {2, 3, {2, 2, 3, 5, 2}},
      {3, 7, {3, 3, 7, 12, 5}},  // the progress slot is saved up to its last slot
      {4, 1, {4, 1, 1, 13, 1}},  // the scenes repeat while the day number grows
  };
  const DayPlan plan = SmallPlan();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " level " << c.miniLevel);
    const auto position = plan.PositionAt(c.day, c.miniLevel);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(*position, c.expected);
  }
}

TEST(DayPlan, LevelsOutsideTheDayHaveNoPosition) {
  const DayPlan plan = SmallPlan();
  EXPECT_EQ(plan.LevelCount(3), 7);
  EXPECT_EQ(plan.LevelCount(4), 0);
  for (const auto& [day, level] : {std::pair{1, 0}, {1, 4}, {0, 1}, {3, 8}}) {
    EXPECT_FALSE(plan.PositionAt(day, level).has_value()) << day << "/" << level;
  }
}

}  // namespace
