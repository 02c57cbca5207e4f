#include "content/days/DayDescription.h"

#include "content/ContentLocation.h"
#include "content/days/DayChecks.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace content {
namespace {

using nlohmann::json;

template <typename Enum, std::size_t N>
std::optional<Enum> EnumByName(const std::string& name, const std::array<Enum, N>& members) {
  for (Enum member : members) {
    if (name == ToString(member)) return member;
  }
  return std::nullopt;
}

constexpr std::array kTypes = {game::MiniLevelType::RegularLevel, game::MiniLevelType::SpecialLevel,
                               game::MiniLevelType::ThemedLevel, game::MiniLevelType::LunchBoxCustomize,
                               game::MiniLevelType::StackedBox};
constexpr std::array kThemes = {game::ThemeLevelName::none, game::ThemeLevelName::Valentine,
                                game::ThemeLevelName::RainbowPoper};
constexpr std::array kSpecials = {game::SpecialLevelName::none, game::SpecialLevelName::AppleFrogs,
                                  game::SpecialLevelName::ConeIceCream, game::SpecialLevelName::HPotter,
                                  game::SpecialLevelName::BananaGiraff, game::SpecialLevelName::WaffleButterfly};

std::optional<game::LunchBoxType> BoxByName(const std::string& name) {
  for (int i = 1; i <= 9; ++i) {
    const auto type = static_cast<game::LunchBoxType>(i);
    if (name == game::ToString(type)) return type;
  }
  return std::nullopt;
}

class EntryReader {
 public:
  EntryReader(const json& entry, std::string where, std::vector<std::string>& errors)
      : entry_(entry), where_(std::move(where)), errors_(errors) {}

  template <typename T, typename Parse>
  void Read(const char* field, T& out, Parse parse) {
    if (!entry_.contains(field)) return;
    const json& value = entry_[field];
    if (!value.is_string()) return Fail(field, "must be a name");
    if (auto parsed = parse(value.get<std::string>())) {
      out = *parsed;
    } else {
      Fail(field, fmt::format("unknown name \"{}\"", value.get<std::string>()));
    }
  }
  void ReadBool(const char* field, bool& out) {
    if (!entry_.contains(field)) return;
    if (!entry_[field].is_boolean()) return Fail(field, "must be true or false");
    out = entry_[field].get<bool>();
  }
  void ReadString(const char* field, std::string& out) {
    if (!entry_.contains(field)) return;
    if (!entry_[field].is_string()) return Fail(field, "must be a string");
    out = entry_[field].get<std::string>();
  }

 private:
  void Fail(const char* field, const std::string& why) { errors_.push_back(fmt::format("{}: field \"{}\" {}", where_, field, why)); }

  const json& entry_;
  std::string where_;
  std::vector<std::string>& errors_;
};

}  // namespace

DayParseResult ParseDayDescription(std::string_view text, const std::string& fileName) {
  DayParseResult result;
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    result.errors.push_back(fmt::format("{}: not a JSON object", fileName));
    return result;
  }
  if (document.contains("name") && document["name"].is_string()) result.day.name = document["name"].get<std::string>();
  if (!document.contains("miniLevels") || !document["miniLevels"].is_array()) {
    result.errors.push_back(fmt::format("{}: field \"miniLevels\" must be a list", fileName));
    return result;
  }
  int index = 0;
  for (const json& entry : document["miniLevels"]) {
    const std::string where = fmt::format("{}: miniLevels[{}]", fileName, index++);
    MiniLevelDescription level;
    if (!entry.is_object()) {
      result.errors.push_back(where + ": must be an object");
      result.day.miniLevels.push_back(level);
      continue;
    }
    EntryReader reader(entry, where, result.errors);
    reader.Read("type", level.type, [](const std::string& n) { return EnumByName(n, kTypes); });
    reader.Read("themeLevelName", level.themeLevelName, [](const std::string& n) { return EnumByName(n, kThemes); });
    reader.Read("specialLevelName", level.specialLevelName,
                [](const std::string& n) { return EnumByName(n, kSpecials); });
    reader.Read("box", level.box, BoxByName);
    reader.ReadBool("isRvOnlyPlayed", level.isRvOnlyPlayed);
    reader.ReadBool("jumpToOpen", level.jumpToOpen);
    reader.ReadBool("popperBox", level.popperBox);
    reader.ReadString("foodSetting", level.foodSetting);
    result.day.miniLevels.push_back(level);
  }
  return result;
}

DayDescription LoadDayDescription(int day) {
  const std::filesystem::path folder = ContentDirectory() / "days";
  std::filesystem::path path = folder / fmt::format("day{}.json", day);
  if (!std::filesystem::exists(path)) path = folder / "sample_day.json";
  std::ifstream file(path);
  if (!file) {
    engine::Log::Error("{}: cannot be read; the day has no levels", path.string());
    return {};
  }
  std::stringstream text;
  text << file.rdbuf();
  DayParseResult parsed = ParseDayDescription(text.str(), path.filename().string());
  const DayContent content{TrayDescriptions::Default(), BoxModels::Default(), FoodCatalogue::Default(),
                           ItemUnlocks::Default()};
  for (const std::string& error : CheckDay(parsed.day, day, path.filename().string(), content))
    parsed.errors.push_back(error);
  for (const std::string& error : parsed.errors) engine::Log::Error("{}", error);
  return parsed.day;
}

}  // namespace content
