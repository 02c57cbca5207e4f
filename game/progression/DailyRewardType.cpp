/*
 * Converts reward kinds to and from text through one table, so both directions agree; a new kind
 * needs a row and a larger array size.
 */
#include "game/progression/DailyRewardType.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<DailyRewardType, const char*>, 5> kNames{{
    {DailyRewardType::none, "none"},
    {DailyRewardType::Coins, "Coins"},
    {DailyRewardType::Color, "Color"},
    {DailyRewardType::Sticker, "Sticker"},
    {DailyRewardType::FoodItem, "FoodItem"},
}};
}  // namespace

const char* ToString(DailyRewardType type) {
  for (const auto& [member, name] : kNames) {
    if (member == type) return name;
  }
  // A value outside the table also reads as "none", so callers get no null.
  return "none";
}

std::optional<DailyRewardType> DailyRewardTypeFromName(std::string_view name) {
  for (const auto& [member, memberName] : kNames) {
    // Matches exactly, case included: "Coins" is found, "coins" gives nullopt.
    if (name == memberName) return member;
  }
  return std::nullopt;
}

}  // namespace game
