/*
 * Turns colour codes into names and back by searching one table of pairs, so the order of the
 * entries does not matter.
 */
#include "game/customization/LunchBoxColorCode.h"

#include <array>
#include <utility>

namespace game {

namespace {

// Changing a name here would leave colours already saved under the old one without a match.
constexpr std::array<std::pair<LunchBoxColorCode, const char*>, 12> kNames{{
    {LunchBoxColorCode::none, "none"},
    {LunchBoxColorCode::jeansBlue_White, "jeansBlue_White"},
    {LunchBoxColorCode::red_White, "red_White"},
    {LunchBoxColorCode::green_White, "green_White"},
    {LunchBoxColorCode::yellow_White, "yellow_White"},
    {LunchBoxColorCode::purple_White, "purple_White"},
    {LunchBoxColorCode::skyblue_White, "skyblue_White"},
    {LunchBoxColorCode::pink_White, "pink_White"},
    {LunchBoxColorCode::orange_White, "orange_White"},
    {LunchBoxColorCode::Yellow_Red, "Yellow_Red"},
    {LunchBoxColorCode::skyblue_Yellow, "skyblue_Yellow"},
    {LunchBoxColorCode::pink_Yellow, "pink_Yellow"},
}};

}  // namespace

std::string ToString(LunchBoxColorCode code) {
  for (const auto& [member, name] : kNames) {
    if (member == code) return name;
  }
  // A code missing from the table comes out as its number, for instance 12 as "12".
  return std::to_string(static_cast<int>(code));
}

// The match is exact, including case: "Yellow_Red" is found, "yellow_Red" is not. The empty
// optional keeps unknown text apart from the valid code none.
std::optional<LunchBoxColorCode> ColorCodeFromName(const std::string& name) {
  for (const auto& [member, memberName] : kNames) {
    if (name == memberName) return member;
  }
  return std::nullopt;
}

}  // namespace game
