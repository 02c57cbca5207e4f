/*
 * Converts between "#RRGGBB" text and engine colours. Parsing accepts hex digits of either case
 * and rejects any other length or character; writing gives upper case.
 */
#include "content/HexColor.h"

#include <fmt/format.h>

#include <cmath>

namespace content {

std::optional<engine::Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    // Each digit takes four bits, first digit highest, so "#FF8000" ends up as 0xFF8000.
    value <<= 4;
    if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
    else return std::nullopt;
  }
  return engine::Color::Hex(value);
}

std::string ToHexColor(engine::Color color) {
  // Clamping first keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128 and
  // prints as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace content
