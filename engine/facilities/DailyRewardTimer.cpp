/*
 * Checks and claims are queued as closures, which Update runs on a later frame. Each works out the
 * status from the time source and from the claim time and count stored under rewardId. A claim
 * evaluates again when it runs, so it records nothing unless a reward is due at that moment.
 * Disabling the component discards requests still queued, and their callbacks are not called.
 */
#include "engine/facilities/DailyRewardTimer.h"

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"

#include <charconv>
#include <chrono>

namespace engine {

std::optional<std::int64_t> DailyRewardTimer::DeviceClock() {
  return std::chrono::floor<std::chrono::seconds>(engine::DeviceClock::Get().Now().time_since_epoch()).count();
}

std::string DailyRewardTimer::Key(const char* field) const { return "DailyRewardTimer." + rewardId + "." + field; }

// Seconds since 1970 do not fit the store's 32-bit integers: kept as decimal text.
std::int64_t DailyRewardTimer::LastClaimTime() const {
  const std::string text = PlayerPrefs::GetString(Key("LastClaim"), "");
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse as a non-negative number. Empty text, trailing characters such as
  // "12x" or an overflow give 0, which Evaluate treats as never claimed.
  if (ec != std::errc() || ptr != text.data() + text.size() || value < 0) return 0;
  return value;
}

int DailyRewardTimer::ClaimCount() const { return PlayerPrefs::GetInt(Key("Claims"), 0); }

DailyRewardAnswer DailyRewardTimer::Evaluate() const {
  DailyRewardAnswer answer;
  const auto now = timeSource_ ? timeSource_() : DeviceClock();
  if (!now) {
    answer.status = DailyRewardStatus::TimeNotValidated;
    return answer;
  }
  answer.now = *now;
  if (maxRewards > 0 && ClaimCount() >= maxRewards) {
    answer.status = DailyRewardStatus::AllEarned;
    return answer;
  }
  const std::int64_t last = LastClaimTime();
  // A clock set back before the last claim does not make the next reward come sooner.
  const std::int64_t next = last == 0 ? 0 : last + intervalSeconds;
  // With a last claim at 1000 and an interval of 86400, a clock at 87399 gives NoneDue with
  // nextReward 87400, and at 87400 gives Complete.
  if (next == 0 || (*now >= next && *now >= last)) {
    answer.status = DailyRewardStatus::Complete;
  } else {
    answer.status = DailyRewardStatus::NoneDue;
    answer.nextReward = next;
  }
  return answer;
}

void DailyRewardTimer::CheckAvailability(std::function<void(const DailyRewardAnswer&)> onAnswer) {
  last_.status = DailyRewardStatus::Pending;
  due_.push_back([this, onAnswer = std::move(onAnswer)] {
    last_ = Evaluate();
    if (onAnswer) onAnswer(last_);
  });
  askedFrame_ = World::Current().FrameCount();
}

void DailyRewardTimer::Claim(std::function<void(DailyRewardStatus)> onClaimed) {
  due_.push_back([this, onClaimed = std::move(onClaimed)] {
    const DailyRewardAnswer answer = Evaluate();
    DailyRewardStatus result = DailyRewardStatus::NoneDue;
    if (answer.status == DailyRewardStatus::Complete) {
      PlayerPrefs::Batch batch;
      PlayerPrefs::SetString(Key("LastClaim"), std::to_string(answer.now));
      PlayerPrefs::SetInt(Key("Claims"), ClaimCount() + 1);
      result = DailyRewardStatus::Complete;
    }
    // Evaluated again after the save, so LastAnswer describes the state following the claim, while
    // the callback receives the outcome of the claim itself.
    last_ = Evaluate();
    if (onClaimed) onClaimed(result);
  });
  askedFrame_ = World::Current().FrameCount();
}

void DailyRewardTimer::Update() {
  if (due_.empty() || World::Current().FrameCount() <= askedFrame_) return;
  // The queue is moved out first because a callback may ask or claim again. That request then
  // lands in the emptied due_ and waits for a later frame, instead of growing the vector being
  // looped over.
  auto answers = std::move(due_);
  due_.clear();
  for (auto& answer : answers) answer();
}

void DailyRewardTimer::OnDisable() { due_.clear(); }

}  // namespace engine
