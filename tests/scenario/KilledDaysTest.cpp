// The real player plays whole days on one save while it is killed with SIGKILL again and again:
// just before one of its first commits, a moment after it finished a box or a day, or at any
// moment of its run; each round restarts it on the save the last kill left. After every kill the
// save must open and pass its integrity check, hold a position the day flow really saves, lie no
// earlier than the last one, hold no coins that the boxes passed since could not have paid, and
// the next start must go on from there.
//
// A run is bounded in time: BENTO_KILL_DAYS_SECONDS (default 3) and, if set, at most
// BENTO_KILL_DAYS_ROUNDS rounds. A longer soak, for example:
//   BENTO_KILL_DAYS_SECONDS=600 ctest --preset release -R KilledDays --output-on-failure
// The moments are drawn from BENTO_KILL_DAYS_SEED when set, else from a fresh seed that a
// failure names, so a failing sequence can be replayed.
#include "content/days/DayPlanLoader.h"
#include "game/ui/CelebrationScreenUI.h"
#include "tests/scenario/KilledPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing_support::KillPlan;
using testing_support::KilledPlayerRun;
using testing_support::SavedPosition;
using testing_support::SavedState;

namespace {

constexpr int kStartCoins = 1000;
constexpr int kDaysPerRun = 3;
// A box pays 75 to 100 coins, three times that when the bot watches the celebration's video.
constexpr int kLeastBoxCoins = 75, kMostBoxCoins = 100 * game::CelebrationScreenUI::kMultiplier;

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Where the day flow stands in the order it plays: the global level counts the regular levels
// reached, and an optional level, which shares the number of the level before it, is played
// after the day flow has moved on to the next one.
class DayOrder {
 public:
  DayOrder() : plan_(content::LoadDayPlan()) {}

  std::optional<SavedPosition> Expected(int day, int miniLevel) const {
    const auto position = plan_.PositionAt(day, miniLevel);
    if (!position) return std::nullopt;
    return SavedPosition{position->dayNumber, position->sceneIndex, position->miniLevelNumber,
                         position->globalLevelNumber, position->progressBarSlot};
  }
  long Rank(const SavedPosition& p) const { return p.globalLevel + (Optional(p.day, p.miniLevel) ? 1 : 0); }
  // Each regular box moves the rank on by one; an optional box pays without moving it, so the
  // boxes between two positions are at most the rank moved plus the optional levels on the way.
  long MostBoxesBetween(const SavedPosition& from, const SavedPosition& to) const {
    long boxes = Rank(to) - Rank(from);
    for (int day = from.day; day <= to.day; ++day) {
      for (int level = 1; level <= plan_.LevelCount(plan_.SceneOfDay(day)); ++level) {
        if (!Optional(day, level)) continue;
        const long rank = Rank(*Expected(day, level));
        boxes += rank >= Rank(from) && rank <= Rank(to);
      }
    }
    return boxes;
  }
  int LastLevel(int day) const { return plan_.LevelCount(plan_.SceneOfDay(day)); }

 private:
  bool Optional(int day, int miniLevel) const {
    const auto& optional = plan_.optionalByScene[static_cast<size_t>(plan_.SceneOfDay(day) - 1)];
    return miniLevel >= 0 && miniLevel < static_cast<int>(optional.size()) && optional[static_cast<size_t>(miniLevel)];
  }
  game::DayPlan plan_;
};

// One kill moment, weighted towards the first frames, the ends of boxes and the ends of days.
struct Moment {
  std::string what;
  KillPlan plan;
};

Moment DrawMoment(std::mt19937& random) {
  const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<>(low, high)(random); };
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<>(low, high)(random); };
  // Most kills land soon after the event: the commits that settle it come within a few frames.
  const auto soonAfter = [&](double mostMs) {
    const double u = uniform(0, 1);
    return std::chrono::microseconds(static_cast<long>(u * u * mostMs * 1000));
  };
  Moment moment;
  const double kind = uniform(0, 1);
  if (kind < 0.2) {
    moment.plan.beforeCommit = pick(1, 12);
    moment.what = "before commit " + std::to_string(*moment.plan.beforeCommit);
  } else if (kind < 0.7) {
    // The end of a box or of a day, at the moment or at one of the commits that settle it.
    const bool dayEnd = kind >= 0.45;
    const int count = dayEnd ? pick(1, 2) : pick(1, 6);
    KillPlan::AfterLine after{std::regex(dayEnd ? "game state -> DayCompleted" : "^box  day"), count, {}, {}};
    if (uniform(0, 1) < 0.5) {
      after.commitsAfter = pick(1, 6);
      moment.what = "at commit " + std::to_string(*after.commitsAfter) + " after";
    } else {
      after.delay = soonAfter(dayEnd ? 60 : 40);
      moment.what = std::to_string(after.delay.count()) + " us after";
    }
    moment.what += (dayEnd ? " day end " : " box line ") + std::to_string(count);
    moment.plan.afterLine = std::move(after);
  } else if (kind < 0.85) {
    moment.plan.afterStart = soonAfter(200);
    moment.what = "in the first frames";
  } else {
    moment.plan.afterStart = std::chrono::microseconds(static_cast<long>(uniform(0, 2.5e6)));
    moment.what = "at any moment";
  }
  if (moment.plan.afterStart) moment.what += " at " + std::to_string(moment.plan.afterStart->count()) + " us";
  return moment;
}

class KilledDays : public ::testing::Test {
 protected:
  void SetUp() override { save_ = fs::temp_directory_path() / ("bento-kill-days-" + std::to_string(getpid())); }
  void TearDown() override { fs::remove_all(save_); }

  // The save after a run, checked on its own and against the save before the run.
  SavedState CheckAfterRun(const SavedState& before, const KilledPlayerRun& run) {
    const SavedState saved = testing_support::ReadSavedState(save_);
    const SavedPosition& at = saved.position;
    const auto expected = order_.Expected(at.day, at.miniLevel);
    EXPECT_TRUE(expected.has_value()) << "the save holds " << at << ", outside the days";
    if (expected) {
      EXPECT_EQ(at, *expected) << "the position keys disagree";
    }
    EXPECT_GE(at.day, before.position.day) << "went back from " << before.position << " to " << at;
    EXPECT_GE(order_.Rank(at), order_.Rank(before.position))
        << "went back from " << before.position << " to " << at;
    const long coinsPaid = static_cast<long>(saved.coins) - before.coins;
    EXPECT_GE(coinsPaid, 0) << "the coins went down from " << before.coins;
    if (expected && order_.Rank(at) >= order_.Rank(before.position)) {
      const long mostBoxes = order_.MostBoxesBetween(before.position, at);
      EXPECT_LE(coinsPaid, kMostBoxCoins * mostBoxes)
          << "more coins than the boxes from " << before.position << " to " << at << " pay: a box paid twice";
      EXPECT_GE(coinsPaid, kLeastBoxCoins * (order_.Rank(at) - order_.Rank(before.position)))
          << "the boxes from " << before.position << " to " << at << " were not all paid";
    }
    if (!run.boxes.empty()) {
      // A restart plays on from the saved position: the box behind it is neither played nor paid
      // again, and the one it names is not skipped.
      EXPECT_EQ(run.boxes.front().day, before.position.day) << run.output;
      EXPECT_EQ(run.boxes.front().miniLevel, before.position.miniLevel) << run.output;
      // Every box printed before the last one was over and its pay saved before the next began.
      EXPECT_GE(coinsPaid, kLeastBoxCoins * static_cast<long>(run.boxes.size() - 1)) << run.output;
    }
    return saved;
  }

  DayOrder order_;
  fs::path save_;
};

TEST_F(KilledDays, EveryKillLeavesASoundSaveNoEarlierThanTheLastAndTheNextStartGoesOn) {
  const unsigned seed = static_cast<unsigned>(EnvironmentNumber("BENTO_KILL_DAYS_SEED", std::random_device{}()));
  const auto budget = std::chrono::milliseconds(EnvironmentNumber("BENTO_KILL_DAYS_SECONDS", 3) * 1000);
  const long mostRounds = EnvironmentNumber("BENTO_KILL_DAYS_ROUNDS", -1);
  SCOPED_TRACE("BENTO_KILL_DAYS_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);

  testing_support::WriteStartSave(save_, *order_.Expected(1, 1), kStartCoins);
  SavedState saved = testing_support::ReadSavedState(save_);
  const SavedState start = saved;
  const Clock::time_point began = Clock::now();
  int rounds = 0, kills = 0;
  for (; Clock::now() - began < budget && rounds != mostRounds && !HasFailure(); ++rounds) {
    const Moment moment = DrawMoment(random);
    SCOPED_TRACE("round " + std::to_string(rounds + 1) + ", killed " + moment.what + ", from " +
                 ::testing::PrintToString(saved.position));
    const KilledPlayerRun run = testing_support::PlayDays(save_, random() % 1000000, kDaysPerRun, moment.plan);
    ASSERT_TRUE(run.killed || run.exitCode == 0) << run.output;
    kills += run.killed;
    saved = CheckAfterRun(saved, run);
  }
  ASSERT_FALSE(HasFailure());

  // Started once more and left alone, the game plays a whole day from where the kills left it
  // and pays each of its boxes once.
  const KilledPlayerRun last = testing_support::PlayDays(save_, random() % 1000000, 1);
  ASSERT_EQ(last.exitCode, 0) << last.output;
  ASSERT_FALSE(last.boxes.empty()) << last.output;
  const SavedState end = CheckAfterRun(saved, last);
  int paid = 0;
  for (const auto& box : last.boxes) paid += box.coins;
  EXPECT_EQ(end.coins, saved.coins + paid) << last.output;
  EXPECT_GT(end.position.day, saved.position.day);

  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  ::testing::Test::RecordProperty("rounds", rounds);
  std::printf("%d rounds, %d kills, %.1f s: from %s with %d coins to %s with %d coins\n", rounds, kills, seconds,
              ::testing::PrintToString(start.position).c_str(), start.coins,
              ::testing::PrintToString(end.position).c_str(), end.coins);
  EXPECT_GE(kills, 1) << "no round was killed";
}

}  // namespace
