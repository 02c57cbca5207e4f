#include "content/levels/TrayDescriptions.h"

#include "content/ContentLocation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {
namespace {

using nlohmann::json;

// Reads one tray; returns false (with every mistake recorded) when it cannot be used.
bool ReadTray(const json& value, const std::string& where, const FoodCatalogue& catalogue, TrayDescription& tray,
              std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  auto fail = [&](const std::string& field, const std::string& what) {
    errors.push_back(where + ": field \"" + field + "\": " + what);
  };
  if (!value.is_array() || value.empty()) {
    fail("", "expected a list of sets, at least one");
    return false;
  }
  if (value.size() > static_cast<std::size_t>(TrayDescriptions::kMaxSets)) {
    fail("", "at most " + std::to_string(TrayDescriptions::kMaxSets) + " sets fit a tray");
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    const json& entry = value[i];
    const std::string field = fmt::format("[{}]", i);
    if (!entry.is_object()) {
      fail(field, "expected {\"food\": ..., \"count\": ...}");
      continue;
    }
    TraySet set;
    const auto food = entry.find("food");
    if (food == entry.end() || !food->is_string()) {
      fail(field + ".food", "expected a food kind");
    } else if (auto type = game::FoodItemTypeFromString(food->get<std::string>());
               !type || *type == game::FoodItemType::none) {
      fail(field + ".food", "unknown food kind \"" + food->get<std::string>() + "\"");
    } else if (catalogue.Find(*type) == nullptr) {
      fail(field + ".food", "\"" + food->get<std::string>() + "\" is not in the food catalogue");
    } else {
      set.type = *type;
    }
    const auto count = entry.find("count");
    if (count == entry.end() || !count->is_number_integer() || count->get<int>() < 1 ||
        count->get<int>() > TrayDescriptions::kMaxCount) {
      fail(field + ".count", "expected a whole number from 1 to " + std::to_string(TrayDescriptions::kMaxCount));
    } else {
      set.count = count->get<int>();
    }
    const bool twice = std::any_of(tray.sets.begin(), tray.sets.end(),
                                   [&set](const TraySet& s) { return s.type == set.type; });
    if (twice && set.type != game::FoodItemType::none) fail(field + ".food", "listed twice in one tray");
    tray.sets.push_back(set);
  }
  return errors.size() == before;
}

}  // namespace

void TrayDescriptions::Parse(std::string_view text, const std::string& fileName, const FoodCatalogue& catalogue) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    errors_.push_back(fileName + ": not valid JSON: " + error.what());
    return;
  }
  const auto trays = root.is_object() ? root.find("trays") : root.end();
  if (!root.is_object() || trays == root.end() || !trays->is_object()) {
    errors_.push_back(fileName + ": field \"trays\": expected an object of named trays");
    return;
  }
  for (const auto& [name, value] : trays->items()) {
    const std::string where = fileName + ": tray \"" + name + "\"";
    if (Find(name) != nullptr) {
      errors_.push_back(where + ": field \"\": a tray of this name exists already; the first is kept");
      continue;
    }
    TrayDescription tray{name, {}};
    if (ReadTray(value, where, catalogue, tray, errors_)) trays_.push_back(std::move(tray));
  }
}

TrayDescriptions TrayDescriptions::LoadFolder(const std::string& folder, const FoodCatalogue& catalogue) {
  TrayDescriptions descriptions;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) descriptions.errors_.push_back(folder + ": cannot be read: " + error.message());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path);
    if (!in) {
      descriptions.errors_.push_back(path.string() + ": cannot be read");
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    descriptions.Parse(text.str(), path.string(), catalogue);
  }
  return descriptions;
}

const TrayDescriptions& TrayDescriptions::Default() {
  static const TrayDescriptions descriptions = [] {
    TrayDescriptions loaded = LoadFolder((ContentDirectory() / "levels").string(), FoodCatalogue::Default());
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return descriptions;
}

const TrayDescription* TrayDescriptions::Find(std::string_view name) const {
  const auto it = std::find_if(trays_.begin(), trays_.end(), [name](const TrayDescription& t) { return t.name == name; });
  return it == trays_.end() ? nullptr : &*it;
}

}  // namespace content
