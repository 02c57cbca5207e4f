#pragma once
// The dates the game keeps as text in the save ("lastTimeEnterGameToday"): written by the game,
// but read back from a file the player can edit or a crash can cut off, so every reader here
// takes any text and gives a valid date or says it has none.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace game {

// A wall-clock reading with no time zone attached.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// "yyyy-MM-dd", optionally followed by " HH:mm" (or "THH:mm"), ":ss" and a fraction; nothing for
// anything else or an impossible date.
std::optional<LocalDateTime> ParseDateTimeText(std::string_view text);
std::string DateText(LocalDateTime time);        // "yyyy-MM-dd"
std::string DateTimeDetailText(LocalDateTime time);  // "yyyy-MM-dd HH:mm:ss.fff"

// Year, month and day of a stored "yyyy-MM-dd[ HH:mm:ss.fff]", compared as a tuple; {1, 1, 1},
// the far past, when it cannot be read.
using CalendarDate = std::tuple<int, int, int>;
CalendarDate StoredCalendarDate(const std::string& text);

}  // namespace game
