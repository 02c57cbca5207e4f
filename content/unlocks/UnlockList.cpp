/*
 * Turns a day's JSON into checked unlock records plus readable error messages. ForDay picks the
 * file for a day and caches the result, Load reads its text, Parse walks the entries and
 * ReadRecord checks one of them. The error list is handed down by reference, so messages from
 * reading, parsing and field checks end up together. A bad entry costs only itself: the entries
 * around it still load, and callers find records and errors side by side.
 */
#include "content/unlocks/UnlockList.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"
#include "content/GameScenes.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace content {

using game::UnlockableItemType;
using nlohmann::json;

namespace {

constexpr std::array<std::pair<const char*, UnlockableItemType>, 5> kTypes{{
    {"FoodItem", UnlockableItemType::FoodItem},
    {"LunchBox", UnlockableItemType::LunchBox},
    {"SpecialCharacter", UnlockableItemType::SpecialCharacter},
    {"ThemedLevel", UnlockableItemType::ThemedLevel},
    {"LunchBoxCustomize", UnlockableItemType::LunchBoxCustomize},
}};

std::optional<UnlockableItemType> TypeByName(std::string_view name) {
  for (const auto& [text, type] : kTypes) {
    if (name == text) return type;
  }
  return std::nullopt;
}

std::optional<UnlockRecord> ReadRecord(const json& entry, const std::string& where, std::vector<std::string>& errors) {
  ContentEntryReader reader(entry, where, errors);
  if (!entry.is_object()) {
    reader.Fail("", "expected an object");
    return std::nullopt;
  }
  UnlockRecord record;
  record.name = reader.String("name", true);
  const bool typed = reader.Name("type", true, "unlock type", TypeByName, record.type);
  record.bar = reader.Bool("bar", false);
  const auto unlockAt = reader.Int("unlockAt", true, 1, 1000);
  const auto showFrom = reader.Int("showFrom", record.bar, 1, 1000);
  if (unlockAt) record.unlockAt = *unlockAt;
  // Without its own value showFrom equals unlockAt, so a plain announcement spans one level. If
  // unlockAt is missing, its default of 1 keeps the span check below from adding a second,
  // misleading message.
  record.showFrom = showFrom.value_or(record.unlockAt);
  if (showFrom && unlockAt && *showFrom > *unlockAt) reader.Fail("showFrom", "comes after \"unlockAt\"");
  // Both ends count: 1 to 199 is 199 levels and passes, 1 to 200 fails.
  if (record.bar && record.unlockAt - record.showFrom + 1 > UnlockList::kMaxBarLevels) {
    reader.Fail("showFrom", fmt::format("a bar spans at most {} mini levels", UnlockList::kMaxBarLevels));
  }
  record.title = reader.String("title", false);
  record.caption = reader.String("caption", true);
  reader.Color("color", record.tint);
  record.offersOptionalLevel = reader.Bool("offersOptionalLevel", false);
  // The checks below depend on the type, so an entry without a known one stops here, after the
  // common fields have been checked.
  if (!typed) return std::nullopt;
  if (record.title.empty()) record.title = DefaultUnlockTitle(record.type);

  if (record.offersOptionalLevel && record.type != UnlockableItemType::SpecialCharacter &&
      record.type != UnlockableItemType::ThemedLevel) {
    reader.Fail("offersOptionalLevel", "only a SpecialCharacter or a ThemedLevel offers an optional level");
  }
  if (record.type == UnlockableItemType::FoodItem) {
    reader.Food("food", true, record.food);
  } else if (record.type == UnlockableItemType::LunchBox) {
    reader.Box("box", true, record.box);
  }
  if (!reader.Ok()) return std::nullopt;
  return record;
}

}  // namespace

const char* DefaultUnlockTitle(UnlockableItemType type) {
  switch (type) {
    case UnlockableItemType::FoodItem: return "新美食";
    case UnlockableItemType::LunchBox: return "新餐盒";
    case UnlockableItemType::SpecialCharacter: return "新朋友";
    case UnlockableItemType::ThemedLevel: return "主题关卡";
    case UnlockableItemType::LunchBoxCustomize: return "装饰餐盒";
  }
  return "";
}

UnlockList UnlockList::Parse(std::string_view text, const std::string& fileName) {
  UnlockList list;
  const std::optional<json> entries =
      ParseContentList(text, fileName, "entries", "unlock entries", kMaxEntries, list.errors_);
  if (!entries) return list;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const std::string where = fileName + ": " + EntryLabel(i, (*entries)[i], "name");
    std::optional<UnlockRecord> record = ReadRecord((*entries)[i], where, list.errors_);
    if (!record) continue;
    // A copy of an entry would show its window, and its ads, once more after every box it is due.
    const bool twice = std::any_of(list.records_.begin(), list.records_.end(),
                                   [&record](const UnlockRecord& earlier) { return earlier.name == record->name; });
    // Only accepted records are compared, so a faulty first "cake" does not block a correct "cake"
    // further down.
    if (twice) {
      list.errors_.push_back(where + ": field \"name\": listed twice; the first is kept");
      continue;
    }
    list.records_.push_back(std::move(*record));
  }
  return list;
}

UnlockList UnlockList::Load(const std::string& path) {
  UnlockList list;
  // Parse builds its own list; the local one is returned only when the file gives no text,
  // carrying the errors of that read.
  if (const std::optional<std::string> text = ReadContentFile(path, list.errors_)) return Parse(*text, path);
  return list;
}

// Keeps one list per day for the life of the program, so a file's errors are logged once, on the
// first request, and a failed load is not retried. std::map does not move its elements, so
// references handed out earlier stay valid when another day is added. Days out of range share one
// list and are not stored.
const UnlockList& UnlockList::ForDay(int day) {
  static std::map<int, UnlockList> loaded;
  static const UnlockList none;
  if (day < 1 || day > kDayCount) return none;
  auto found = loaded.find(day);
  if (found == loaded.end()) {
    UnlockList list = Load((ContentDirectory() / fmt::format("unlocks/day{}.json", day)).string());
    for (const std::string& error : list.Errors()) engine::Log::Error("{}", error);
    found = loaded.emplace(day, std::move(list)).first;
  }
  return found->second;
}

}  // namespace content
