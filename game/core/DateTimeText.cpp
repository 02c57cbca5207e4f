/*
 * Converts between wall-clock readings and text, answering unreadable input with an empty optional
 * or {1, 1, 1} instead of an error. ParseDateTimeText walks a TextCursor from front to back; a
 * failed read leaves the cursor where it was, which is how the optional time, seconds and fraction
 * are tried. DateTimeDetailText builds on DateText, and for four-digit years both readers accept
 * its output.
 */
#include "game/core/DateTimeText.h"

#include <fmt/format.h>

#include <cstdio>

namespace game {

namespace chrono = std::chrono;

namespace {

// Reads fixed-width numbers and separators from the front of a text.
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : rest_(text) {}
  // On failure the cursor stays put, but out may already hold a partial value, so the caller must
  // give up rather than use it.
  bool Number(int digits, int& out) {
    if (rest_.size() < static_cast<std::size_t>(digits)) return false;
    out = 0;
    for (int i = 0; i < digits; ++i) {
      if (rest_[i] < '0' || rest_[i] > '9') return false;
      out = out * 10 + (rest_[i] - '0');
    }
    rest_.remove_prefix(digits);
    return true;
  }
  bool Skip(char separator) {
    if (rest_.empty() || rest_.front() != separator) return false;
    rest_.remove_prefix(1);
    return true;
  }
  // Milliseconds of a fraction of any length (".5" is 500 ms).
  bool Fraction(int& milliseconds) {
    milliseconds = 0;
    int read = 0;
    while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
      // Digits past the third are consumed but dropped: ".98765" gives 987, without rounding or
      // overflow.
      if (read < 3) milliseconds = milliseconds * 10 + (rest_.front() - '0');
      ++read;
      rest_.remove_prefix(1);
    }
    // Scales short fractions up: ".05" has read 2 digits as 5, and one more step makes it 50 ms.
    for (int i = read; i < 3; ++i) milliseconds *= 10;
    return read > 0;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace

std::optional<LocalDateTime> ParseDateTimeText(std::string_view text) {
  TextCursor in(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  if (!in.Number(4, year) || !in.Skip('-') || !in.Number(2, month) || !in.Skip('-') || !in.Number(2, day)) {
    return std::nullopt;
  }
  if (!in.AtEnd()) {
    if (!(in.Skip(' ') || in.Skip('T')) || !in.Number(2, hour) || !in.Skip(':') || !in.Number(2, minute)) {
      return std::nullopt;
    }
    if (in.Skip(':')) {
      if (!in.Number(2, second)) return std::nullopt;
      if (in.Skip('.') && !in.Fraction(millisecond)) return std::nullopt;
    }
    if (!in.AtEnd()) return std::nullopt;
  }
  const chrono::year_month_day date{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                    chrono::day{static_cast<unsigned>(day)}};
  // Number checks digits, not ranges, so impossible values are caught here: 2023-02-29 fails
  // date.ok(), and year 0, which chrono accepts, is refused too.
  if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return chrono::local_days{date} + chrono::hours{hour} + chrono::minutes{minute} + chrono::seconds{second} +
         chrono::milliseconds{millisecond};
}

std::string DateText(LocalDateTime time) {
  // Flooring keeps a time before 1970 on its own day, where truncation toward zero would give the
  // next one.
  const chrono::year_month_day date{chrono::floor<chrono::days>(time)};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

std::string DateTimeDetailText(LocalDateTime time) {
  const chrono::hh_mm_ss clock{time - chrono::floor<chrono::days>(time)};
  return fmt::format("{} {:02}:{:02}:{:02}.{:03}", DateText(time), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

CalendarDate StoredCalendarDate(const std::string& text) {
  int year = 0, month = 0, day = 0;
  char tail = 0;
  // The %c probes what follows the day: read is 3 for a bare date and 4 when more text follows,
  // which must then start with a space.
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail);
  const bool wellFormed = (read == 3 || (read == 4 && tail == ' ')) && year >= 1 && month >= 1 &&
                          month <= 12 && day >= 1 && day <= 31;
  return wellFormed ? CalendarDate{year, month, day} : CalendarDate{1, 1, 1};
}

}  // namespace game
