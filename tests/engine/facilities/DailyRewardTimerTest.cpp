/*
 * Checks when a daily reward is due, claimed, refused or exhausted, using a clock the tests set by
 * hand. Stored preferences are wiped before each test, because claims persist there and would leak
 * into the next one. Two helpers ask or claim and then step the world once, since the answer
 * arrives through a callback on a later frame.
 */
#include "engine/facilities/DailyRewardTimer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

class DailyRewards : public WorldTest {
 protected:
  void SetUp() override {
    PlayerPrefs::Close();
    PlayerPrefs::DeleteAll();
    WorldTest::SetUp();
    GameObject* object = MakeObject("timer");
    timer_ = object->AddComponent<DailyRewardTimer>();
    // Reads the fixture's members at each call, so a test moves time or breaks the clock just by
    // assigning to them.
    timer_->SetTimeSource([this]() -> std::optional<std::int64_t> {
      if (!clockValid_) return std::nullopt;
      return now_;
    });
    world().Step();
  }
  DailyRewardAnswer Ask() {
    DailyRewardAnswer got;
    bool answered = false;
    timer_->CheckAvailability([&](const DailyRewardAnswer& a) {
      got = a;
      answered = true;
    });
    EXPECT_FALSE(answered) << "answers come on a later frame";
    EXPECT_EQ(timer_->LastAnswer().status, DailyRewardStatus::Pending);
    world().Step();
    EXPECT_TRUE(answered);
    return got;
  }
  DailyRewardStatus ClaimNow() {
    // Starts as Pending, so a callback that never came cannot pass for a completed claim.
    DailyRewardStatus got = DailyRewardStatus::Pending;
    timer_->Claim([&](DailyRewardStatus s) { got = s; });
    world().Step();
    return got;
  }
  DailyRewardTimer* timer_ = nullptr;
  std::int64_t now_ = 1'800'000'000;
  bool clockValid_ = true;
};

TEST_F(DailyRewards, FirstRewardIsDueThenTheIntervalRuns) {
  EXPECT_EQ(Ask().status, DailyRewardStatus::Complete);
  EXPECT_EQ(ClaimNow(), DailyRewardStatus::Complete);
  EXPECT_EQ(ClaimNow(), DailyRewardStatus::NoneDue) << "a second claim right away records nothing";
  const auto waiting = Ask();
  EXPECT_EQ(waiting.status, DailyRewardStatus::NoneDue);
  EXPECT_EQ(waiting.nextReward - waiting.now, 24 * 3600);
  // Lands exactly on the due moment, which already counts as due.
  now_ += 24 * 3600;
  EXPECT_EQ(Ask().status, DailyRewardStatus::Complete);
  EXPECT_EQ(timer_->ClaimCount(), 1);
}

TEST_F(DailyRewards, ClaimsSurviveAndTheClockCannotBeTurnedBack) {
  ClaimNow();
  now_ -= 10 * 24 * 3600;
  const auto answer = Ask();
  EXPECT_EQ(answer.status, DailyRewardStatus::NoneDue);
  // Still counted from the stored claim, not from the clock that now reads ten days earlier.
  EXPECT_EQ(answer.nextReward, 1'800'000'000 + 24 * 3600);
}

TEST_F(DailyRewards, StatusesForNoTimeAndAllEarned) {
  clockValid_ = false;
  EXPECT_EQ(Ask().status, DailyRewardStatus::TimeNotValidated);
  clockValid_ = true;
  timer_->maxRewards = 1;
  ClaimNow();
  // Two days is well past the interval, so only the limit of one reward can hold the next back.
  now_ += 48 * 3600;
  EXPECT_EQ(Ask().status, DailyRewardStatus::AllEarned);
}

TEST_F(DailyRewards, ADamagedClaimTimeCountsAsNeverClaimed) {
  PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", "yesterday");
  EXPECT_EQ(Ask().status, DailyRewardStatus::Complete);
}

}  // namespace

TEST_F(DailyRewards, WithoutATimeSourceItReadsTheWorldsDeviceClock) {
  timer_->SetTimeSource(nullptr);
  DeviceClock::Get().Set(std::chrono::system_clock::from_time_t(1'900'000'000));
  // The clock advances by 2.5 seconds but the answer is in whole seconds, so the half is dropped
  // and 1'900'000'002 is expected.
  world().StepSeconds(2.5);
  EXPECT_EQ(Ask().now, 1'900'000'002);
}
