#pragma once
// The cards of the daily-reward row, read from content/rewards/daily_rewards.json and checked on
// load. Entry 0 stands for "nothing claimed yet" and must be of type "none". A mistake names the
// file, the entry and the field; a bad entry becomes an empty card (type none), so the cards
// after it keep their days.
#include "engine/math/Math.h"
#include "game/placement/FoodItemType.h"
#include "game/progression/DailyRewardItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct DailyRewardRecord {
  game::DailyRewardItem item;  // type, coins and sticker; the card and label are set by the pop-up
  std::string caption;         // the card's day caption
  engine::Color tint{1.0f, 0.93f, 0.85f, 1.0f};  // the card's picture (the colour of a colour reward)
  game::FoodItemType food = game::FoodItemType::none;  // the food of a food reward
};

class DailyRewardList {
 public:
  // Far beyond the real row of nine cards; the pop-up builds a card for each.
  static constexpr std::size_t kMaxRewards = 64;

  static DailyRewardList Parse(std::string_view text, const std::string& fileName);
  static DailyRewardList Load(const std::string& path);
  // The game's list, loaded once from the content folder.
  static const DailyRewardList& Default();

  const std::vector<DailyRewardRecord>& Records() const { return records_; }
  std::vector<game::DailyRewardItem> Items() const;
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::vector<DailyRewardRecord> records_;
  std::vector<std::string> errors_;
};

}  // namespace content
