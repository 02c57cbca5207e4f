#include "engine/facilities/HttpDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace std::chrono;

sys_seconds At(int y, unsigned m, unsigned d, int h, int min, int s) {
  return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

TEST(HttpDate, ReadsTheThreeFormsServersSend) {
  struct Case {
    const char* text;
    sys_seconds expected;
  };
  const sys_seconds nov6 = At(1994, 11, 6, 8, 49, 37);
  for (const Case& c : std::vector<Case>{
           {"Sun, 06 Nov 1994 08:49:37 GMT", nov6},                   // IMF-fixdate
           {"Sunday, 06-Nov-94 08:49:37 GMT", nov6},                  // RFC 850
           {"Sun Nov  6 08:49:37 1994", nov6},                        // asctime, space-padded day
           {"Sun Nov 06 08:49:37 1994", nov6},                        // asctime, two-digit day
           {"  Sun, 06 Nov 1994 08:49:37 GMT\t", nov6},               // surrounding white space
           {"Tue, 15 Nov 1994 08:12:31 GMT", At(1994, 11, 15, 8, 12, 31)},
           {"Thursday, 01-Jan-70 00:00:00 GMT", At(1970, 1, 1, 0, 0, 0)},
           {"Saturday, 29-Feb-48 23:59:59 GMT", At(2048, 2, 29, 23, 59, 59)},  // 00-69: 20xx
           {"Thu Feb 29 12:00:00 2024", At(2024, 2, 29, 12, 0, 0)},
           {"Wed, 31 Dec 2025 23:59:60 GMT", At(2026, 1, 1, 0, 0, 0)},  // a leap second
       }) {
    SCOPED_TRACE(c.text);
    const auto parsed = engine::ParseHttpDate(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.expected);
  }
}

TEST(HttpDate, RefusesAnythingMalformed) {
  for (const char* text : {
           "",
           "yesterday, around noon",
           "Sun, 06 Nov 1994 08:49:37",          // no zone
           "Sun, 06 Nov 1994 08:49:37 UTC",      // only GMT is allowed
           "Sun, 06 Nov 1994 08:49:37 GMT x",    // trailing text
           "Sun, 6 Nov 1994 08:49:37 GMT",       // IMF-fixdate days have two digits
           "sun, 06 nov 1994 08:49:37 GMT",      // names are case-sensitive
           "Sun, 06 Noe 1994 08:49:37 GMT",      // no such month
           "Mon, 06 Nov 1994 08:49:37 GMT",      // 6 Nov 1994 was a Sunday
           "Sun, 31 Nov 1994 08:49:37 GMT",      // November has 30 days
           "Tue, 29 Feb 2100 08:49:37 GMT",      // 2100 is no leap year
           "Sun, 06 Nov 1994 24:00:00 GMT",      // hour out of range
           "Sun, 06 Nov 1994 08:60:00 GMT",      // minute out of range
           "Sun, 06 Nov 1994 08:49:61 GMT",      // second out of range
           "Sun, 06 Nov 1994 8:49:37 GMT",       // one-digit hour
           "Sun, 06 Nov 94 08:49:37 GMT",        // a two-digit year in the modern form
           "Sun, 06-Nov-94 08:49:37 GMT",        // RFC 850 needs the long day name
           "Sunday, 06 Nov 1994 08:49:37 GMT",   // and the modern form the short one
           "Sunday, 06-Nov-1994 08:49:37 GMT",   // RFC 850 years have two digits
           "Sun Nov  6 08:49:37 94",             // asctime years have four
           "Sun Nov   6 08:49:37 1994",          // too much padding
           "Sun Nov  6 08:49:37 1994 GMT",
           "1994-11-06T08:49:37Z",               // ISO 8601 is not an HTTP date
           "784111777",
           "Sun, 06 Nov 1994 08:49:37 GMT\r\nX-Evil: 1",
           "Sun, 06 Nov \xff\xfe\x00 08:49:37 GMT",
       }) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(engine::ParseHttpDate(text).has_value());
  }
}

}  // namespace
