/*
 * Checks what an entry shows at a level, which percentage its bar aims at, and how the bar moves
 * there over time. The first two are tables of plain calls that need no world. The third steps a
 * real bar wired to its image and text: the target is set, the bar is opened, and the world runs
 * until the bar reports its end state. The shown percentage stays on the bar between fills, so
 * later fills depend on earlier ones.
 */
#include "game/progression/UnlockableItemPop.h"
#include "game/progression/UnlockableProgressBar.h"
#include "tests/support/GameTest.h"

using namespace game;
using testing_support::GameTest;

namespace {

TEST(UnlockableShowing, TheFirstMatchingRuleDecides) {
  struct Case {
    const char* name;
    int showFrom, unlockAt, n;
    bool everyLevel, bar;
    UnlockableItemPopState state;
    UnlockableShowing expected;
  };
  using S = UnlockableShowing;
  using P = UnlockableItemPopState;
  // With both flags off an entry shows only at UnlockAt. With both on, 2 to 5 gives a step at
  // level 3, the unlock at 5 and nothing at 1 or 6; when both ends are 4, the unlock wins over a
  // step. A single flag shows nothing, and neither does a claimed entry at its own level.
  const Case cases[] = {
      {"announcement at its level", 1, 3, 3, false, false, P::none, S::Announcement},
      {"announcement before its level", 1, 3, 2, false, false, P::none, S::Nothing},
      {"progress step", 2, 5, 3, true, true, P::locked, S::ProgressStep},
      {"before ShowFrom", 2, 5, 1, true, true, P::none, S::Nothing},
      {"unlock with progress", 2, 5, 5, true, true, P::locked, S::UnlockWithProgress},
      {"unlock when ShowFrom equals UnlockAt", 4, 4, 4, true, true, P::none, S::UnlockWithProgress},
      {"after the unlock level", 2, 5, 6, true, true, P::locked, S::Nothing},
      {"only one flag set", 1, 3, 3, true, false, P::none, S::Nothing},
      {"only the other flag set", 1, 3, 2, false, true, P::none, S::Nothing},
      {"claimed never shows again", 1, 3, 3, false, false, P::Claimed, S::Nothing},
  };
  for (const Case& c : cases) {
    UnlockableItemPop entry;
    entry.ShowFrom = c.showFrom;
    entry.UnlockAtLvl = c.unlockAt;
    entry.ShowAtEveryLvl = c.everyLevel;
    entry.ShowProgressBar = c.bar;
    entry.State = c.state;
    EXPECT_EQ(entry.ShowingAt(c.n), c.expected) << c.name;
  }
}

TEST(UnlockableProgressBarTarget, PercentagesRoundHalfToEven) {
  struct Case {
    int showFrom, unlockAt, n;
    float percent;
  };
  // Both ends of the range count: level 3 of 2 to 5 is 2 of 4 steps, or 50. A range of one level
  // is 1 of 1, so it gives 100 and never divides by zero.
  const Case cases[] = {
      {2, 5, 2, 25}, {2, 5, 3, 50}, {2, 5, 4, 75}, {2, 5, 5, 100},
      {1, 8, 1, 12},  // 12.5 to the even neighbour
      {1, 8, 3, 38},  // 37.5 likewise
      {3, 3, 3, 100}, {1, 3, 1, 33},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnlockableProgressBar::TargetPercent(c.showFrom, c.unlockAt, c.n), c.percent)
        << c.showFrom << ".." << c.unlockAt << " at " << c.n;
  }
}

class ProgressBar : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto* object = MakeObject("bar");
    bar_ = object->AddComponent<UnlockableProgressBar>();
    auto* fill = MakeObject("fill", object->GetTransform());
    bar_->progressbarFill_Image = fill->AddComponent<engine::Image>();
    bar_->progressbar_Text = fill->AddComponent<engine::Text>();
    bar_->progressbar_Gobj = fill;
    world().Step();
  }
  // Runs until the bar reports, returning the seconds it took.
  double FillTo(int showFrom, int unlockAt, int n, UnlockableProgressBarState until) {
    // Cleared for each fill because a test may run several on the same bar.
    bar_->callOnce = false;
    bar_->SetTargetFill(showFrom, unlockAt, n);
    bar_->ChangeState(UnlockableProgressBarState::Opened);
    const double start = world().Now();
    // Allows ten seconds, while a full bar needs about 1.4. A timeout is recorded as a failure and
    // the elapsed time is still returned.
    EXPECT_TRUE(world().StepUntil([&] { return bar_->State() == until; }, 600));
    return world().Now() - start;
  }
  UnlockableProgressBar* bar_ = nullptr;
};

TEST_F(ProgressBar, FillsAt70PercentPerSecondAndResumesWhereItStopped) {
  const double first = FillTo(2, 5, 2, UnlockableProgressBarState::filled);
  EXPECT_NEAR(first, 25.0 / 70.0, 0.05);
  EXPECT_EQ(bar_->progressbar_Text->GetText(), "25%");
  // May lie a little above 25 because of the last frame, so the next duration is worked out from
  // this value.
  const float shownAfterFirst = bar_->currentFillPercent;

  const double second = FillTo(2, 5, 3, UnlockableProgressBarState::filled);
  EXPECT_NEAR(second, (50.0 - shownAfterFirst) / 70.0, 0.05) << "a reopened bar starts from its last value";

  // Reaching 100 ends in a state of its own, filledCompletely, where lower targets end in filled.
  FillTo(2, 5, 5, UnlockableProgressBarState::filledCompletely);
  EXPECT_EQ(bar_->progressbar_Text->GetText(), "100%");
  EXPECT_FLOAT_EQ(bar_->currentFillPercent, 100);
}

TEST_F(ProgressBar, ABarAlreadyPastItsTargetReportsAtOnce) {
  bar_->currentFillPercent = 60;
  // The same fill on a scale of 0 to 1; both are set so that they agree. The target at level 3 is
  // 50, already below 60.
  bar_->currentFillValue = 0.6f;
  EXPECT_LE(FillTo(2, 5, 3, UnlockableProgressBarState::filled), 2.0 / 60.0);
}

}  // namespace
