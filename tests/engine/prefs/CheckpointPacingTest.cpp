#include "engine/prefs/CheckpointPacing.h"

#include <gtest/gtest.h>

namespace {

// The log's length after each commit, and whether a copy is asked for then: once per
// threshold's worth of growth, however many commits land past it, and afresh after the log
// starts over.
TEST(CheckpointPacing, AsksOncePerThresholdOfGrowthAndAgainAfterTheLogStartsOver) {
  struct Step {
    int pages;
    bool asks;
  };
  constexpr Step kSteps[] = {
      {1, false},   {255, false}, {256, true},  {257, false}, {300, false}, {511, false},
      {512, true},  {513, false}, {2, false},   {100, false}, {256, true},  {400, false},
      {5000, true}, {5001, false},
  };
  engine::CheckpointPacing pacing(256);
  for (const Step& step : kSteps) EXPECT_EQ(pacing.AskAfterCommit(step.pages), step.asks) << step.pages << " pages";
}

}  // namespace
