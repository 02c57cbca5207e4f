#pragma once
// The date of an HTTP header ("Date", "Last-Modified", ...) in the three forms servers send:
//   IMF-fixdate  "Sun, 06 Nov 1994 08:49:37 GMT"
//   RFC 850      "Sunday, 06-Nov-94 08:49:37 GMT"   (two-digit years 70-99 are 19xx, else 20xx)
//   asctime      "Sun Nov  6 08:49:37 1994"
// A header value comes from outside: anything else, an impossible date or a weekday that does
// not match the date is refused.
#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

}  // namespace engine
