#pragma once
// What a daily-reward card gives.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class DailyRewardType : std::int32_t {
  none = 0,
  Coins = 1,
  Color = 2,
  Sticker = 3,
  FoodItem = 4,
};

const char* ToString(DailyRewardType type);
// The member named `name`, or nothing.
std::optional<DailyRewardType> DailyRewardTypeFromName(std::string_view name);

}  // namespace game
