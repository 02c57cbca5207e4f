#include "engine/resources/JsonDocument.h"

#include <fmt/format.h>

namespace engine {
namespace {

using nlohmann::json;

// The library's messages quote what it last read, which can be most of a broken file.
constexpr std::size_t kMaxReasonLength = 200;

std::string Shortened(std::string text) {
  if (text.size() > kMaxReasonLength) {
    text.resize(kMaxReasonLength);
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();  // the first byte of a cut character, or a plain one
    text += "...";
  }
  return text;
}

}  // namespace

JsonDocument ParseJsonDocument(std::string_view text, const JsonLimits& limits) {
  JsonDocument document;
  if (text.size() > limits.maxBytes) {
    document.error = fmt::format("{} bytes, more than the {} it may have", text.size(), limits.maxBytes);
    return document;
  }
  // The parser itself keeps its own stack; the depth is checked as it goes, so nothing deeper
  // than the limit ever reaches the tree.
  bool tooDeep = false;
  const json::parser_callback_t depthGuard = [&](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= limits.maxDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  };
  try {
    document.value = json::parse(text, depthGuard, /*allow_exceptions=*/true, limits.comments);
  } catch (const json::exception& error) {
    document.value = nullptr;
    document.error = "not valid JSON: " + Shortened(error.what());
    return document;
  }
  if (tooDeep) {
    document.value = nullptr;
    document.error = fmt::format("nested deeper than {} levels", limits.maxDepth);
  }
  return document;
}

bool IsWholeNumberWithin(const json& value, std::int64_t min, std::int64_t max) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    return max >= 0 && number <= static_cast<std::uint64_t>(max) &&
           (min <= 0 || number >= static_cast<std::uint64_t>(min));
  }
  return value.is_number_integer() && value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
}

bool IsNumberWithin(const json& value, double min, double max) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  return number >= min && number <= max;
}

}  // namespace engine
