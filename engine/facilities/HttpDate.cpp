/*
 * Turns the text of an HTTP date into a UTC time in whole seconds, or into nothing. ParseHttpDate
 * trims blanks and tries one reader per form, each with its own Reader and Fields, so a failed
 * attempt leaves nothing behind for the next. The readers check only the shape of the text;
 * ranges, calendar and weekday are checked once afterwards, whichever form matched.
 */
#include "engine/facilities/HttpDate.h"

#include <array>

namespace engine {
namespace {

// Sunday must stay first in both day tables: the index found is compared with std::chrono's
// weekday encoding, where Sunday is 0.
constexpr std::array<std::string_view, 7> kShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads one form from left to right; every step fails once one has failed.
class Reader {
 public:
  // Only a view is kept, so the text must outlive the Reader.
  explicit Reader(std::string_view text) : rest_(text) {}

  Reader& Literal(std::string_view expected) {
    if (ok_ && rest_.starts_with(expected)) {
      rest_.remove_prefix(expected.size());
    } else {
      ok_ = false;
    }
    return *this;
  }
  // Exactly `count` digits; a leading space stands for a zero when `spacePadded`.
  Reader& Digits(int count, int& out, bool spacePadded = false) {
    out = 0;
    for (int i = 0; i < count && ok_; ++i) {
      // The last position must be a real digit: with a count of 2, " 6" reads as 6 but two spaces
      // fail.
      if (i < count - 1 && spacePadded && !rest_.empty() && rest_.front() == ' ') {
        rest_.remove_prefix(1);
        continue;
      }
      if (rest_.empty() || rest_.front() < '0' || rest_.front() > '9') {
        ok_ = false;
        break;
      }
      out = out * 10 + (rest_.front() - '0');
      rest_.remove_prefix(1);
    }
    return *this;
  }
  template <std::size_t N>
  Reader& Name(const std::array<std::string_view, N>& names, int& index) {
    if (!ok_) return *this;
    // The first prefix match wins, which is unambiguous because no name in a table begins another.
    // Letter case must match exactly.
    for (std::size_t i = 0; i < N; ++i) {
      if (rest_.starts_with(names[i])) {
        index = static_cast<int>(i);
        rest_.remove_prefix(names[i].size());
        return *this;
      }
    }
    ok_ = false;
    return *this;
  }
  Reader& Time(int& hour, int& minute, int& second) {
    return Digits(2, hour).Literal(":").Digits(2, minute).Literal(":").Digits(2, second);
  }
  // Text left over after the last step also fails the form.
  bool Done() const { return ok_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

struct Fields {
  int weekday = -1, day = 0, month = -1, year = 0, hour = 0, minute = 0, second = 0;
};

std::optional<Fields> ReadImfFixdate(std::string_view text) {
  Fields f;
  Reader in(text);
  in.Name(kShortDays, f.weekday).Literal(", ").Digits(2, f.day).Literal(" ").Name(kMonths, f.month);
  in.Literal(" ").Digits(4, f.year).Literal(" ").Time(f.hour, f.minute, f.second).Literal(" GMT");
  if (!in.Done()) return std::nullopt;
  return f;
}

std::optional<Fields> ReadRfc850(std::string_view text) {
  Fields f;
  int shortYear = 0;
  Reader in(text);
  in.Name(kLongDays, f.weekday).Literal(", ").Digits(2, f.day).Literal("-").Name(kMonths, f.month);
  in.Literal("-").Digits(2, shortYear).Literal(" ").Time(f.hour, f.minute, f.second).Literal(" GMT");
  if (!in.Done()) return std::nullopt;
  // So 94 becomes 1994 and 69 becomes 2069.
  f.year = shortYear + (shortYear >= 70 ? 1900 : 2000);
  return f;
}

std::optional<Fields> ReadAsctime(std::string_view text) {
  Fields f;
  Reader in(text);
  in.Name(kShortDays, f.weekday).Literal(" ").Name(kMonths, f.month).Literal(" ");
  in.Digits(2, f.day, /*spacePadded=*/true).Literal(" ").Time(f.hour, f.minute, f.second);
  in.Literal(" ").Digits(4, f.year);
  if (!in.Done()) return std::nullopt;
  return f;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text) {
  using namespace std::chrono;
  text = TrimSpaces(text);
  std::optional<Fields> fields = ReadImfFixdate(text);
  // A long day name cannot pass as the first form: after "Sun" the reader expects a comma and
  // finds "day".
  if (!fields) fields = ReadRfc850(text);
  if (!fields) fields = ReadAsctime(text);
  if (!fields) return std::nullopt;

  // Month indexes count from 0 while chrono counts from 1, so "Nov" at index 10 becomes month 11.
  const year_month_day date{year{fields->year}, month{static_cast<unsigned>(fields->month + 1)},
                            day{static_cast<unsigned>(fields->day)}};
  // A leap second (60) is allowed by the grammar; it reads as the first second of the next minute.
  if (!date.ok() || fields->hour > 23 || fields->minute > 59 || fields->second > 60) return std::nullopt;
  // Converted only after ok() has passed, so 30 Feb or day 0 never gets here.
  const sys_days days{date};
  if (weekday{days}.c_encoding() != static_cast<unsigned>(fields->weekday)) return std::nullopt;
  return days + hours{fields->hour} + minutes{fields->minute} + seconds{fields->second};
}

}  // namespace engine
