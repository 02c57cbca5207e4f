/*
 * Turns a day file into a DayDescription and always hands one back, logging what is wrong instead
 * of refusing the day. ParseDayDescription does the pure text step, with ReadMiniLevel filling one
 * entry at a time; ReadDayFile adds the disk. LoadDayDescription picks the file, falls back to the
 * sample day when too few mini levels are left, then runs the day and special level checks on what
 * was parsed. Errors from all steps gather in one list, which is logged at the end.
 */
#include "content/days/DayDescription.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"
#include "content/days/DayChecks.h"
#include "content/special/SpecialLevelChecks.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>

namespace content {
namespace {

using nlohmann::json;

// Matches the exact text that ToString gives, so the names in the day files follow those
// functions. Renaming a member's text there makes existing files stop matching.
template <typename Enum, std::size_t N>
std::optional<Enum> EnumByName(std::string_view name, const std::array<Enum, N>& members) {
  for (Enum member : members) {
    if (name == ToString(member)) return member;
  }
  return std::nullopt;
}

// These lists are kept by hand: an enum member left out of its list cannot be named in a day file,
// even if ToString knows it.
constexpr std::array kTypes = {game::MiniLevelType::RegularLevel, game::MiniLevelType::SpecialLevel,
                               game::MiniLevelType::ThemedLevel, game::MiniLevelType::LunchBoxCustomize,
                               game::MiniLevelType::StackedBox};
constexpr std::array kThemes = {game::ThemeLevelName::none, game::ThemeLevelName::Valentine,
                                game::ThemeLevelName::RainbowPoper};
constexpr std::array kSpecials = {game::SpecialLevelName::none, game::SpecialLevelName::AppleFrogs,
                                  game::SpecialLevelName::ConeIceCream, game::SpecialLevelName::HPotter,
                                  game::SpecialLevelName::BananaGiraff, game::SpecialLevelName::WaffleButterfly};

// An entry that is not an object still yields a default level, and the caller appends it. Later
// entries thus keep their positions, on which the unlock checks and the error texts rely.
MiniLevelDescription ReadMiniLevel(const json& entry, const std::string& where, std::vector<std::string>& errors) {
  MiniLevelDescription level;
  ContentEntryReader reader(entry, where, errors);
  if (!entry.is_object()) {
    reader.Fail("", "expected an object");
    return level;
  }
  reader.Name("type", false, "level type", [](std::string_view n) { return EnumByName(n, kTypes); }, level.type);
  reader.Name("themeLevelName", false, "theme", [](std::string_view n) { return EnumByName(n, kThemes); },
              level.themeLevelName);
  reader.Name("specialLevelName", false, "special level", [](std::string_view n) { return EnumByName(n, kSpecials); },
              level.specialLevelName);
  reader.Box("box", false, level.box);
  level.isRvOnlyPlayed = reader.Bool("isRvOnlyPlayed", level.isRvOnlyPlayed);
  level.jumpToOpen = reader.Bool("jumpToOpen", level.jumpToOpen);
  level.popperBox = reader.Bool("popperBox", level.popperBox);
  // Without a usable value the field keeps its default 0, which stands for all trays and lies
  // outside the 2 to 4 that a file may ask for.
  level.stackLayers = reader.Int("layers", false, 2, 4).value_or(level.stackLayers);
  level.toppings = reader.Bool("toppings", level.toppings);
  level.foodSetting = reader.String("foodSetting", false);
  return level;
}

std::filesystem::path DaysFolder() { return ContentDirectory() / "days"; }
std::filesystem::path SampleDayFile() { return DaysFolder() / "sample_day.json"; }

// A file that cannot be read comes back as a day with no mini levels plus the read errors, which
// is what sends LoadDayDescription to the sample day.
DayParseResult ReadDayFile(const std::filesystem::path& path) {
  DayParseResult parsed;
  const std::string fileName = path.filename().string();
  if (const std::optional<std::string> text = ReadContentFile(path.string(), parsed.errors)) {
    parsed = ParseDayDescription(*text, fileName);
  }
  return parsed;
}

}  // namespace

// Returns early with whatever has been gathered, so a broken document gives an empty day and a
// missing list gives a day with at most its name. Callers judge the result by the number of mini
// levels.
DayParseResult ParseDayDescription(std::string_view text, const std::string& fileName) {
  DayParseResult result;
  std::optional<json> document = ParseContentDocument(text, fileName, result.errors);
  if (!document) return result;
  if (document->is_object()) result.day.name = ContentEntryReader(*document, fileName, result.errors).String("name", false);
  const std::optional<json> levels =
      TakeContentList(*document, fileName, "miniLevels", "mini levels", kMaxMiniLevels, result.errors);
  if (!levels) return result;
  for (std::size_t i = 0; i < levels->size(); ++i) {
    result.day.miniLevels.push_back(ReadMiniLevel((*levels)[i], fmt::format("{}: miniLevels[{}]", fileName, i), result.errors));
  }
  return result;
}

// A missing file is replaced by the sample path before the overload is called, so it is not logged
// as a mistake there and the unlock checks are left out.
DayDescription LoadDayDescription(int day) {
  const std::filesystem::path path = DaysFolder() / fmt::format("day{}.json", day);
  return LoadDayDescription(std::filesystem::exists(path) ? path : SampleDayFile(), day);
}

DayDescription LoadDayDescription(const std::filesystem::path& file, int day) {
  const std::filesystem::path sample = SampleDayFile();
  std::filesystem::path path = file;
  DayParseResult parsed = ReadDayFile(path);
  // The test against `sample` stops the sample day from falling back to itself; if it is too
  // short, it is returned as it is. Paths are compared by their text, so another spelling of the
  // same file counts as a different one.
  if (parsed.day.miniLevels.size() < kMinMiniLevels && path != sample) {
    // The first file's errors are logged now because `parsed` is about to be overwritten.
    for (const std::string& error : parsed.errors) engine::Log::Error("{}", error);
    engine::Log::Error("{}: field \"miniLevels\": {} mini levels, a day needs at least {} (position 0 is never "
                       "played); the sample day is played instead",
                       path.filename().string(), parsed.day.miniLevels.size(), kMinMiniLevels);
    path = sample;
    parsed = ReadDayFile(path);
  }
  // The sample day stands in for a day that was never written, so it keeps to no day's unlocks.
  static const ItemUnlocks kNoUnlocks;
  // DayContent holds references, so what it is given must outlive the checks; the static empty
  // unlocks do.
  const DayContent content{TrayDescriptions::Default(), BoxModels::Default(), FoodCatalogue::Default(),
                           path == sample ? kNoUnlocks : ItemUnlocks::Default()};
  for (const std::string& error : CheckDay(parsed.day, day, path.filename().string(), content))
    parsed.errors.push_back(error);
  for (const std::string& error :
       CheckSpecialLevels(parsed.day, path.filename().string(), SpecialLayouts::Default(), BoxModels::Default()))
    parsed.errors.push_back(error);
  for (const std::string& error : parsed.errors) engine::Log::Error("{}", error);
  return parsed.day;
}

}  // namespace content
