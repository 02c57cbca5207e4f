#pragma once
// What one day scene holds, as read from a day file: its mini levels in order, each with its
// kind, its box model and the name of its food setting. Position 0 of a day is never played.
#include "game/core/MiniLevelState.h"
#include "game/lunchbox/LunchBoxType.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct MiniLevelDescription {
  game::MiniLevelType type = game::MiniLevelType::RegularLevel;
  bool isRvOnlyPlayed = false;
  game::ThemeLevelName themeLevelName = game::ThemeLevelName::none;
  game::SpecialLevelName specialLevelName = game::SpecialLevelName::none;
  game::LunchBoxType box = game::LunchBoxType::LunchBox1;
  bool jumpToOpen = false;
  bool popperBox = false;
  // Trays of a stacked box in play (2 to 4); 0 for all the model has.
  int stackLayers = 0;
  // After its tray is used up the box takes toppings from a shaker before it closes.
  bool toppings = false;
  std::string foodSetting;  // the tray the food content builds for this level; empty for none
};

struct DayDescription {
  std::string name;
  std::vector<MiniLevelDescription> miniLevels;
};

struct DayParseResult {
  DayDescription day;
  // One line per mistake, naming the file, the entry and the field; faulty entries fall back to
  // their defaults field by field.
  std::vector<std::string> errors;
};

// Far beyond any real day (6 mini levels): every level builds its box when the day loads, and the
// frame walks them all.
inline constexpr std::size_t kMaxMiniLevels = 64;
// Position 0 is never played, so a day needs one more to be a day at all.
inline constexpr std::size_t kMinMiniLevels = 2;

// Mini levels past kMaxMiniLevels are left out with one mistake noted.
DayParseResult ParseDayDescription(std::string_view text, const std::string& fileName);
// content/days/day<N>.json when it exists, else the sample day; mistakes are logged. A day file
// that leaves fewer than kMinMiniLevels is played as the sample day, so the day can still end; the
// sample day is checked for fit but not against the day's unlocks, as no one wrote it for them.
DayDescription LoadDayDescription(int day);
// The same for the day file `file`, read as day `day`.
DayDescription LoadDayDescription(const std::filesystem::path& file, int day);

}  // namespace content
