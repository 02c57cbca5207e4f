#include "content/foods/FoodCatalogue.h"

#include "content/ContentLocation.h"
#include "content/HexColor.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>

namespace content {
namespace {

using nlohmann::json;

// Collects the mistakes of one entry; the entry is dropped if any were found.
class EntryCheck {
 public:
  EntryCheck(const std::string& file, std::string entry, std::vector<std::string>& errors)
      : file_(file), entry_(std::move(entry)), errors_(errors) {}

  void Fail(const std::string& field, const std::string& what) {
    errors_.push_back(file_ + ": " + entry_ + ": field \"" + field + "\": " + what);
    ok_ = false;
  }
  bool Ok() const { return ok_; }

  template <typename T>
  std::optional<T> Get(const json& object, const std::string& field, std::optional<T> fallback = std::nullopt) {
    const auto it = object.find(field);
    if (it == object.end()) {
      if (!fallback) Fail(field, "missing");
      return fallback;
    }
    try {
      if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::invalid_argument("expected true or false");
      } else if constexpr (std::is_arithmetic_v<T>) {
        if (!it->is_number()) throw std::invalid_argument("expected a number");
      } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw std::invalid_argument("expected a string");
      }
      return it->get<T>();
    } catch (const std::exception& error) {
      Fail(field, error.what());
      return std::nullopt;
    }
  }

 private:
  const std::string& file_;
  std::string entry_;
  std::vector<std::string>& errors_;
  bool ok_ = true;
};

void ParseLook(const json& entry, EntryCheck& check, FoodLook& look) {
  const auto it = entry.find("look");
  if (it == entry.end() || !it->is_object()) {
    check.Fail("look", "missing or not an object");
    return;
  }
  if (auto kind = check.Get<std::string>(*it, "kind")) {
    if (IsKnownLookKind(*kind)) look.kind = *kind;
    else check.Fail("look.kind", "unknown kind \"" + *kind + "\"");
  }
  const auto size = it->find("size");
  if (size == it->end() || !size->is_array() || size->size() != 3 ||
      !std::all_of(size->begin(), size->end(), [](const json& v) { return v.is_number() && v.get<float>() > 0; })) {
    check.Fail("look.size", "expected three positive numbers");
  } else {
    look.size = {(*size)[0].get<float>(), (*size)[1].get<float>(), (*size)[2].get<float>()};
  }
  const auto colors = it->find("colors");
  if (colors == it->end() || !colors->is_array() || colors->empty() || colors->size() > 3) {
    check.Fail("look.colors", "expected one to three colours");
    return;
  }
  for (std::size_t i = 0; i < look.colors.size(); ++i) {
    const json& value = (*colors)[std::min(i, colors->size() - 1)];
    const auto color = value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
    if (!color) {
      check.Fail("look.colors", "expected \"#RRGGBB\", got " + value.dump());
      return;
    }
    look.colors[i] = *color;
  }
}

std::optional<FoodRecord> ParseEntry(const json& entry, std::size_t index, const std::string& file,
                                     std::vector<std::string>& errors) {
  std::string name = "entry " + std::to_string(index);
  if (entry.is_object() && entry.contains("type") && entry["type"].is_string()) {
    name += " (" + entry["type"].get<std::string>() + ")";
  }
  EntryCheck check(file, name, errors);
  if (!entry.is_object()) {
    check.Fail("", "expected an object");
    return std::nullopt;
  }
  auto data = std::make_shared<game::FoodItemData>();
  FoodRecord record;

  if (auto type = check.Get<std::string>(entry, "type")) {
    const auto parsed = game::FoodItemTypeFromString(*type);
    if (!parsed || *parsed == game::FoodItemType::none) check.Fail("type", "unknown food kind \"" + *type + "\"");
    else data->Type = *parsed;
  }
  if (auto mode = check.Get<std::string>(entry, "mode")) {
    if (*mode == "grid") record.mode = PlacementMode::Grid;
    else if (*mode == "free") record.mode = PlacementMode::Free;
    else check.Fail("mode", "expected \"grid\" or \"free\"");
  }
  const bool grid = record.mode == PlacementMode::Grid;
  if (auto placement = check.Get<std::string>(entry, "placement", std::string("none"))) {
    const auto parsed = game::PlacementTypeFromString(*placement);
    if (!parsed) check.Fail("placement", "unknown footprint \"" + *placement + "\"");
    else data->RequiredPlacementType = *parsed;
  }
  if (grid && data->RequiredPlacementType == game::PlacementType::none) check.Fail("placement", "a grid food needs a footprint");
  data->SpawnOffset = check.Get<float>(entry, "spawnOffset", 0.0f).value_or(0.0f);
  data->LockRotation = check.Get<bool>(entry, "lockRotation", false).value_or(false);
  data->TapAndReleaseToPlaceOnly = check.Get<bool>(entry, "tapOnly", false).value_or(false);
  data->CanStack = check.Get<bool>(entry, "canStack", false).value_or(false);
  data->SnappyMove = check.Get<float>(entry, "snappyMove", 0.0f).value_or(0.0f);
  data->IgnoreBorders = check.Get<bool>(entry, "ignoreBorders", false).value_or(false);
  data->CheckFoodTouching = check.Get<bool>(entry, "checkFoodTouching", false).value_or(false);
  data->AudioPitchIncrement = check.Get<float>(entry, "audioPitchIncrement", 0.0f).value_or(0.0f);
  if (auto calories = check.Get<int>(entry, "calories")) {
    if (*calories < 0) check.Fail("calories", "must not be negative");
    data->Calories = *calories;
  }
  if (!grid && !data->TapAndReleaseToPlaceOnly && data->SpawnOffset <= 0.0f) {
    check.Fail("spawnOffset", "a free food dropped along the path needs a positive spacing");
  }
  if (grid && data->TapAndReleaseToPlaceOnly) check.Fail("tapOnly", "only free foods are placed by a tap");
  if (!grid && data->CanStack) check.Fail("canStack", "only grid foods stack");
  ParseLook(entry, check, record.look);
  if (grid && check.Ok()) {
    const engine::Vector2 footprint = FoodCatalogue::FootprintSize(data->RequiredPlacementType);
    if (record.look.size.x > footprint.x || record.look.size.z > footprint.y) {
      check.Fail("look.size", "does not fit its " + std::string(game::ToString(data->RequiredPlacementType)) + " footprint");
    }
  }
  if (!check.Ok()) return std::nullopt;
  record.data = std::move(data);
  return record;
}

}  // namespace

engine::Vector2 FoodCatalogue::FootprintSize(game::PlacementType type) {
  switch (type) {
    case game::PlacementType::one_one: return {kCellSize, kCellSize};
    case game::PlacementType::one_two: return {kCellSize, 2 * kCellSize};
    case game::PlacementType::two_two: return {2 * kCellSize, 2 * kCellSize};
    case game::PlacementType::two_three: return {2 * kCellSize, 3 * kCellSize};
    case game::PlacementType::two_one: return {2 * kCellSize, kCellSize};
    case game::PlacementType::none: break;
  }
  return {kCellSize, kCellSize};
}

FoodCatalogue FoodCatalogue::Parse(std::string_view text, const std::string& fileName) {
  FoodCatalogue catalogue;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    catalogue.errors_.push_back(fileName + ": not valid JSON: " + error.what());
    return catalogue;
  }
  const auto foods = root.is_object() ? root.find("foods") : root.end();
  if (!root.is_object() || foods == root.end() || !foods->is_array()) {
    catalogue.errors_.push_back(fileName + ": field \"foods\": expected a list of foods");
    return catalogue;
  }
  for (std::size_t i = 0; i < foods->size(); ++i) {
    auto record = ParseEntry((*foods)[i], i, fileName, catalogue.errors_);
    if (!record) continue;
    if (catalogue.Find(record->data->Type) != nullptr) {
      catalogue.errors_.push_back(fileName + ": entry " + std::to_string(i) + " (" +
                                  std::string(game::ToString(record->data->Type)) +
                                  "): field \"type\": listed twice; the first entry is kept");
      continue;
    }
    catalogue.records_.push_back(std::move(*record));
  }
  return catalogue;
}

FoodCatalogue FoodCatalogue::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    FoodCatalogue catalogue;
    catalogue.errors_.push_back(path + ": cannot be read");
    return catalogue;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

const FoodCatalogue& FoodCatalogue::Default() {
  static const FoodCatalogue catalogue = [] {
    FoodCatalogue loaded = Load((ContentDirectory() / "foods/foods.json").string());
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return catalogue;
}

const FoodRecord* FoodCatalogue::Find(game::FoodItemType type) const {
  for (const FoodRecord& record : records_) {
    if (record.data->Type == type) return &record;
  }
  return nullptr;
}

}  // namespace content
