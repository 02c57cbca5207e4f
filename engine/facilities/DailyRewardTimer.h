#pragma once
// Says whether a timed reward is due and records claims: a reward id, an interval between
// rewards, a time source and the claims kept in the preference store. Like a store-backed
// service, it answers on a later frame; `LastAnswer()` holds the most recent one.
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class DailyRewardStatus : int {
  Pending = 0,           // asked, not yet answered
  Complete = 1,          // a reward is due now (or: the claim was recorded)
  NoneDue = 2,
  AllEarned = 3,
  TimeNotValidated = 4,  // the time source has no trustworthy time
  NotSaved = 5,
  NotLoaded = 6,
};

struct DailyRewardAnswer {
  DailyRewardStatus status = DailyRewardStatus::NotLoaded;
  std::int64_t now = 0;         // seconds since 1970
  std::int64_t nextReward = 0;  // seconds since 1970; 0 when one is due now
};

class DailyRewardTimer : public Behaviour {
 public:
  using TimeSource = std::function<std::optional<std::int64_t>()>;

  std::string rewardId = "DailyReward";
  std::int64_t intervalSeconds = 24 * 60 * 60;
  int maxRewards = 0;  // 0: no limit

  // The device clock unless set; the network clock plugs in here.
  void SetTimeSource(TimeSource source) { timeSource_ = std::move(source); }
  static std::optional<std::int64_t> DeviceClock();

  // The answer comes on the next frame.
  void CheckAvailability(std::function<void(const DailyRewardAnswer&)> onAnswer);
  void Claim(std::function<void(DailyRewardStatus)> onClaimed);
  // Worked out now, for a countdown that reads every frame.
  DailyRewardAnswer Evaluate() const;
  const DailyRewardAnswer& LastAnswer() const { return last_; }
  int ClaimCount() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  std::string Key(const char* field) const;
  std::int64_t LastClaimTime() const;

  TimeSource timeSource_;
  DailyRewardAnswer last_;
  std::vector<std::function<void()>> due_;  // answers to deliver next frame
  std::int64_t askedFrame_ = -1;
};

}  // namespace engine
