#include "content/unlocks/UnlockList.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"
#include "content/GameScenes.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

std::optional<UnlockableItemType> TypeByName(const std::string& name) {
  for (const auto& [text, type] : kTypes) {
    if (name == text) return type;
  }
  return std::nullopt;
}

std::optional<game::LunchBoxType> BoxByName(const std::string& name) {
  for (int i = static_cast<int>(game::LunchBoxType::LunchBox1); i <= static_cast<int>(game::LunchBoxType::LunchBox9);
       ++i) {
    const auto type = static_cast<game::LunchBoxType>(i);
    if (name == game::ToString(type)) return type;
  }
  return std::nullopt;
}

std::optional<UnlockRecord> ReadRecord(const json& entry, const std::string& where, std::vector<std::string>& errors) {
  if (!entry.is_object()) {
    errors.push_back(where + ": expected an object");
    return std::nullopt;
  }
  ContentEntryReader reader(entry, where, errors);
  UnlockRecord record;
  record.name = reader.String("name", true);
  const std::string typeName = reader.String("type", true);
  const auto type = TypeByName(typeName);
  if (!typeName.empty() && !type) reader.Fail("type", "unknown unlock type \"" + typeName + "\"");
  record.bar = reader.Bool("bar", false);
  const auto unlockAt = reader.Int("unlockAt", true, 1, 1000);
  const auto showFrom = reader.Int("showFrom", record.bar, 1, 1000);
  if (unlockAt) record.unlockAt = *unlockAt;
  record.showFrom = showFrom.value_or(record.unlockAt);
  if (showFrom && unlockAt && *showFrom > *unlockAt) reader.Fail("showFrom", "comes after \"unlockAt\"");
  if (record.bar && record.unlockAt - record.showFrom + 1 > UnlockList::kMaxBarLevels) {
    reader.Fail("showFrom", fmt::format("a bar spans at most {} mini levels", UnlockList::kMaxBarLevels));
  }
  record.title = reader.String("title", false);
  record.caption = reader.String("caption", true);
  reader.Color("color", record.tint);
  record.offersOptionalLevel = reader.Bool("offersOptionalLevel", false);
  if (!type) return std::nullopt;
  record.type = *type;
  if (record.title.empty()) record.title = DefaultUnlockTitle(record.type);

  if (record.offersOptionalLevel && record.type != UnlockableItemType::SpecialCharacter) {
    reader.Fail("offersOptionalLevel", "only a SpecialCharacter offers an optional level");
  }
  if (record.type == UnlockableItemType::FoodItem) {
    reader.Food("food", record.food);
  } else if (record.type == UnlockableItemType::LunchBox) {
    const std::string name = reader.String("box", true);
    if (const auto box = BoxByName(name)) {
      record.box = *box;
    } else if (!name.empty()) {
      reader.Fail("box", "unknown lunch box \"" + name + "\"");
    }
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
  const std::optional<json> entries = ParseContentList(text, fileName, "entries", "unlock entries", list.errors_);
  if (!entries) return list;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    if (auto record = ReadRecord((*entries)[i], fileName + ": entry " + std::to_string(i), list.errors_)) {
      list.records_.push_back(std::move(*record));
    }
  }
  return list;
}

UnlockList UnlockList::Load(const std::string& path) {
  UnlockList list;
  if (const std::optional<std::string> text = ReadContentFile(path, list.errors_)) return Parse(*text, path);
  return list;
}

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
