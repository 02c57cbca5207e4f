#pragma once
// The colour schemes a box can wear. A member's name is the saved form of the colour.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

enum class LunchBoxColorCode : std::int32_t {
  none = 0,
  jeansBlue_White = 1,
  red_White = 2,
  green_White = 3,
  yellow_White = 4,
  purple_White = 5,
  skyblue_White = 6,
  pink_White = 7,
  orange_White = 8,
  Yellow_Red = 9,
  skyblue_Yellow = 10,
  pink_Yellow = 11,
};

std::string ToString(LunchBoxColorCode code);
// The code whose member name is `name` (none included); nothing for any other text.
std::optional<LunchBoxColorCode> ColorCodeFromName(const std::string& name);

}  // namespace game
