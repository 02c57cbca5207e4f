#pragma once
// Reads the fields of one entry of a content file and collects the mistakes, each naming the
// file, the entry and the field ("daily_rewards.json: entry 3: field \"coins\": ..."). Every
// content reader reads through it, so the same mistake reads the same in every file.
#include "engine/math/Math.h"
#include "game/lunchbox/LunchBoxType.h"
#include "game/placement/FoodItemType.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// No shipped content file comes near these (the largest is some 40 kB and 6 levels deep).
inline constexpr std::size_t kMaxContentFileBytes = 1 << 20;
inline constexpr int kMaxContentNesting = 32;

class ContentEntryReader {
 public:
  // `where` names the file and the entry ("boxes.json: entry 2 (LunchBox3)").
  ContentEntryReader(const nlohmann::json& entry, std::string where, std::vector<std::string>& errors)
      : entry_(entry), where_(std::move(where)), errors_(errors) {}

  // A mistake in `field` (under this reader's own field, if it reads a nested object); an empty
  // field is a mistake of the entry as a whole.
  void Fail(std::string_view field, std::string_view what);
  // Whether no mistake was found in this entry, nested readers included.
  bool Ok() const { return ok_; }

  // The field, or null (a mistake when `required`).
  const nlohmann::json* Find(std::string_view field, bool required);
  // Empty when absent or not text.
  std::string String(std::string_view field, bool required);
  // A whole number in [min, max]; nothing when absent or out of range.
  std::optional<int> Int(std::string_view field, bool required, int min, int max);
  // A number in [min, max], written into `into`; left as it is when absent or wrong.
  void Number(std::string_view field, bool required, float min, float max, float& into);
  // `fallback` when absent; a mistake when not true or false.
  bool Bool(std::string_view field, bool fallback);
  // An [x, z] pair with both in [min, max]; nothing when absent or wrong.
  std::optional<engine::Vector2> Point(std::string_view field, bool required, float min, float max);
  // A "#RRGGBB" colour written into `into`; left as it is when absent or wrong.
  void Color(std::string_view field, engine::Color& into);
  // A food kind by its name, written into `into`; left as it is when absent or unknown.
  void Food(std::string_view field, bool required, game::FoodItemType& into);
  // A box model (LunchBox1 to LunchBox9) by its name, written into `into`.
  void Box(std::string_view field, bool required, game::LunchBoxType& into);
  // A name that `lookup` turns into a value, written into `into`; `what` names the kind of name
  // in the mistake ("unknown reward type \"Gems\""). Whether a value was written.
  template <typename T, typename Lookup>
  bool Name(std::string_view field, bool required, const char* what, Lookup lookup, T& into) {
    const nlohmann::json* value = Find(field, required);
    if (!value) return false;
    if (!value->is_string()) {
      Fail(field, "expected text");
      return false;
    }
    const std::string& name = value->get_ref<const std::string&>();
    const std::optional<T> found = lookup(name);
    if (!found) {
      Fail(field, std::string("unknown ") + what + " " + Quoted(name));
      return false;
    }
    into = *found;
    return true;
  }
  // The list under `field` if it holds `min` to `max` entries, else null with the mistake noted.
  const nlohmann::json* List(std::string_view field, bool required, std::size_t min, std::size_t max);
  // A reader of `value`, which sits in `field` of this entry ("placements[3]"), or nothing with
  // the mistake noted when it is not an object. Its mistakes are this entry's mistakes.
  std::optional<ContentEntryReader> Nested(std::string field, const nlohmann::json& value);

  // `value` as a number in [min, max], or nothing.
  static std::optional<float> AsNumber(const nlohmann::json& value, float min, float max);
  // `value` as an [x, z] pair with both in [min, max], or nothing.
  static std::optional<engine::Vector2> AsPoint(const nlohmann::json& value, float min, float max);
  // Text from a file as it is shown in a mistake: quoted, escaped and cut short.
  static std::string Quoted(std::string_view text);

 private:
  std::string FieldName(std::string_view field) const;
  void MarkFailed();

  const nlohmann::json& entry_;
  std::string where_;
  std::vector<std::string>& errors_;
  std::string field_;  // this reader's place in its entry, for nested objects
  ContentEntryReader* parent_ = nullptr;
  bool ok_ = true;
};

// "entry 3", or "entry 3 (Apple)" when the entry names itself in `nameField`.
std::string EntryLabel(std::size_t index, const nlohmann::json& entry, const char* nameField);

// The whole text of a content file as JSON, or nothing with the mistake noted: too long, nested
// too deep or not JSON at all.
std::optional<nlohmann::json> ParseContentDocument(std::string_view text, const std::string& fileName,
                                                   std::vector<std::string>& errors);
// The list under `field` of a content file's root object, taken out of it, or nothing with the
// mistake noted; `what` names the list's entries in the notes ("rewards"). Entries past
// `maxEntries` are left out with one note, so a runaway file cannot stall the game.
std::optional<nlohmann::json> TakeContentList(nlohmann::json& root, const std::string& fileName, const char* field,
                                              const char* what, std::size_t maxEntries,
                                              std::vector<std::string>& errors);
// ParseContentDocument, then TakeContentList.
std::optional<nlohmann::json> ParseContentList(std::string_view text, const std::string& fileName, const char* field,
                                               const char* what, std::size_t maxEntries,
                                               std::vector<std::string>& errors);
// The text of a content file, or nothing with the mistake noted (also when it is too long to be
// a content file).
std::optional<std::string> ReadContentFile(const std::string& path, std::vector<std::string>& errors);

}  // namespace content
