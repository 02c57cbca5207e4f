#include "content/ContentEntryReader.h"

#include "content/HexColor.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace content {

using nlohmann::json;

void ContentEntryReader::Fail(const char* field, const std::string& what) {
  errors_.push_back(where_ + ": field \"" + field + "\": " + what);
  ok_ = false;
}

const json* ContentEntryReader::Find(const char* field, bool required) {
  const auto found = entry_.find(field);
  if (found == entry_.end()) {
    if (required) Fail(field, "missing");
    return nullptr;
  }
  return &*found;
}

std::string ContentEntryReader::String(const char* field, bool required) {
  const json* value = Find(field, required);
  if (!value) return {};
  if (!value->is_string()) {
    Fail(field, "expected text");
    return {};
  }
  return value->get<std::string>();
}

std::optional<int> ContentEntryReader::Int(const char* field, bool required, int min, int max) {
  const json* value = Find(field, required);
  if (!value) return std::nullopt;
  if (!value->is_number_integer() || value->get<long long>() < min || value->get<long long>() > max) {
    Fail(field, fmt::format("expected a whole number from {} to {}", min, max));
    return std::nullopt;
  }
  return value->get<int>();
}

bool ContentEntryReader::Bool(const char* field, bool fallback) {
  const json* value = Find(field, false);
  if (!value) return fallback;
  if (!value->is_boolean()) {
    Fail(field, "expected true or false");
    return fallback;
  }
  return value->get<bool>();
}

void ContentEntryReader::Color(const char* field, engine::Color& into) {
  const std::string text = String(field, false);
  if (text.empty()) return;
  if (const auto color = ParseHexColor(text)) {
    into = *color;
  } else {
    Fail(field, "expected #RRGGBB, got \"" + text + "\"");
  }
}

void ContentEntryReader::Food(const char* field, game::FoodItemType& into) {
  const std::string name = String(field, true);
  if (name.empty()) return;
  const auto food = game::FoodItemTypeFromString(name);
  if (!food || *food == game::FoodItemType::none) {
    Fail(field, "unknown food \"" + name + "\"");
  } else {
    into = *food;
  }
}

std::optional<json> ParseContentList(std::string_view text, const std::string& fileName, const char* field,
                                     const char* what, std::vector<std::string>& errors) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    errors.push_back(fileName + ": not valid JSON: " + error.what());
    return std::nullopt;
  }
  if (!root.is_object() || !root.contains(field) || !root[field].is_array()) {
    errors.push_back(fmt::format("{}: field \"{}\": expected a list of {}", fileName, field, what));
    return std::nullopt;
  }
  return std::move(root[field]);
}

std::optional<std::string> ReadContentFile(const std::string& path, std::vector<std::string>& errors) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    errors.push_back(path + ": cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace content
