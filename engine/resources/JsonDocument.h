#pragma once
// JSON text that comes from outside the program (content files, settings), parsed within bounds
// that no real file comes near: a huge or deeply nested text is refused with a reason instead of
// exhausting memory or the stack of whoever walks the result, and every error of the JSON
// library (a syntax error, a number beyond double range) comes back as text, never as a throw.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
  std::size_t maxBytes = 1 << 20;
  // Objects and lists inside each other, the outermost counting as one.
  int maxDepth = 32;
  bool comments = false;  // "//" and "/* */" for files people edit by hand
};

struct JsonDocument {
  nlohmann::json value;  // null when refused
  std::string error;     // why it was refused ("not valid JSON: ...", "nested deeper than ..."); empty when read
  bool Ok() const { return error.empty(); }
};

JsonDocument ParseJsonDocument(std::string_view text, const JsonLimits& limits = {});

// Numbers are compared before they are narrowed: 4294967297 must not pass as the int 1, and 1e300
// does not fit a float.
bool IsWholeNumberWithin(const nlohmann::json& value, std::int64_t min, std::int64_t max);
bool IsNumberWithin(const nlohmann::json& value, double min, double max);

}  // namespace engine
