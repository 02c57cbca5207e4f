#pragma once
// Reads the fields of one entry of a content file and collects the mistakes, each naming the
// file, the entry and the field ("daily_rewards.json: entry 3: field \"coins\": ...").
#include "engine/math/Math.h"
#include "game/placement/FoodItemType.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class ContentEntryReader {
 public:
  ContentEntryReader(const nlohmann::json& entry, std::string where, std::vector<std::string>& errors)
      : entry_(entry), where_(std::move(where)), errors_(errors) {}

  void Fail(const char* field, const std::string& what);
  bool Ok() const { return ok_; }

  // The field, or null (a mistake when `required`).
  const nlohmann::json* Find(const char* field, bool required);
  // Empty when absent or not text.
  std::string String(const char* field, bool required);
  // A whole number in [min, max]; nothing when absent or out of range.
  std::optional<int> Int(const char* field, bool required, int min, int max);
  // `fallback` when absent; a mistake when not true or false.
  bool Bool(const char* field, bool fallback);
  // A "#RRGGBB" colour written into `into`; left as it is when absent or wrong.
  void Color(const char* field, engine::Color& into);
  // A required food kind by its name, written into `into`; left as it is when absent or unknown.
  void Food(const char* field, game::FoodItemType& into);

 private:
  const nlohmann::json& entry_;
  std::string where_;
  std::vector<std::string>& errors_;
  bool ok_ = true;
};

// The list under `field` of a content file's text, or nothing with the mistake noted; `what`
// names the list's entries in that note ("rewards").
std::optional<nlohmann::json> ParseContentList(std::string_view text, const std::string& fileName, const char* field,
                                               const char* what, std::vector<std::string>& errors);
// The text of a content file, or nothing with the mistake noted.
std::optional<std::string> ReadContentFile(const std::string& path, std::vector<std::string>& errors);

}  // namespace content
