// content/rewards/daily_rewards.json: the cards of the daily-reward row.
#include "content/rewards/DailyRewardList.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const content::DailyRewardList list = content::DailyRewardList::Parse(fuzz::Text(data, size), "daily_rewards.json");
  fuzz::ExpectMistakesNameTheFile(list.Errors(), "daily_rewards.json");
  // Entry 0 may be pushed back by one empty card when it holds a reward.
  fuzz::Expect(list.Records().size() <= content::DailyRewardList::kMaxRewards + 1, "more rewards than the bound");
  if (!list.Records().empty()) {
    fuzz::Expect(list.Records()[0].item.dailyRewardType == game::DailyRewardType::none, "a reward in entry 0");
  }
  return 0;
}
