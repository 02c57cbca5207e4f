// The "Date" header of the time server's answer, which sets the game's clock.
#include "engine/facilities/HttpDate.h"
#include "fuzz/FuzzSupport.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

// The IMF-fixdate of a moment, written out by hand so the check does not share the reader's code.
std::string ImfFixdate(std::chrono::sys_seconds moment) {
  using namespace std::chrono;
  static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const sys_days date = floor<days>(moment);
  const year_month_day ymd{date};
  const hh_mm_ss clock{moment - date};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d GMT", kDays[weekday{date}.c_encoding()],
                static_cast<unsigned>(ymd.day()), kMonths[static_cast<unsigned>(ymd.month()) - 1],
                static_cast<int>(ymd.year()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  const auto parsed = engine::ParseHttpDate(fuzz::Text(data, size));
  if (!parsed) return 0;
  // Four-digit years at most, and a leap second of 31 Dec 9999 rolls into the year 10000.
  constexpr sys_days first = sys_days{year{0} / January / 1};
  constexpr sys_days last = sys_days{year{10000} / January / 1};
  fuzz::Expect(*parsed >= first && *parsed <= last, "a date outside the years a header can write");
  if (*parsed == last) return 0;
  const std::string written = ImfFixdate(*parsed);
  const auto reread = engine::ParseHttpDate(written);
  fuzz::Expect(reread && *reread == *parsed, "a date that does not read back from its own header: " + written);
  return 0;
}
