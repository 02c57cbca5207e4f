// Values the game reads back from the save as text: the date and time of the last start
// ("lastTimeEnterGameToday"), read both by the game's clock and by the ads manager.
#include "fuzz/FuzzSupport.h"
#include "game/core/DateTimeText.h"

#include <string>

namespace {

game::CalendarDate CalendarDateOf(game::LocalDateTime time) {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  const std::string text(fuzz::Text(data, size));

  const auto [storedYear, storedMonth, storedDay] = game::StoredCalendarDate(text);
  fuzz::Expect(storedYear >= 1 && storedYear <= 9999 && storedMonth >= 1 && storedMonth <= 12 && storedDay >= 1 &&
                   storedDay <= 31,
               "a stored date outside the calendar");

  const auto parsed = game::ParseDateTimeText(text);
  if (!parsed) return 0;
  const local_days first{year{1} / January / 1}, end{year{10000} / January / 1};
  fuzz::Expect(*parsed >= first && *parsed < end, "a date outside the four-digit years");
  // What the game writes back reads as the same moment, and as the same day to both readers.
  const std::string detail = game::DateTimeDetailText(*parsed);
  const auto reread = game::ParseDateTimeText(detail);
  fuzz::Expect(reread && *reread == *parsed, "a date and time that does not read back from its own text: " + detail);
  const std::string dateOnly = game::DateText(*parsed);
  const auto rereadDay = game::ParseDateTimeText(dateOnly);
  fuzz::Expect(rereadDay && *rereadDay == floor<days>(*parsed), "a date that does not read back: " + dateOnly);
  fuzz::Expect(game::StoredCalendarDate(detail) == CalendarDateOf(*parsed), "the ads manager reads another day: " + detail);
  fuzz::Expect(game::StoredCalendarDate(dateOnly) == CalendarDateOf(*parsed), "the ads manager reads another day: " + dateOnly);
  return 0;
}
