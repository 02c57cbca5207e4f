/*
 * Turns catalogue JSON into checked food records. Load reads the text and hands it to Parse, which
 * runs ReadEntry on each list element; Default does this once for the game's own file and logs the
 * errors. ReadEntry fills a fresh data object field by field, then applies the rules that span
 * several fields, and yields a record only if its reader reports no failure. Errors gather in a
 * list kept with the catalogue, so callers get the good records and the complaints together.
 */
#include "content/foods/FoodCatalogue.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"
#include "content/HexColor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace content {
namespace {

using nlohmann::json;

constexpr float kMinLookSize = 0.01f;
// Tuning values the placer may scale by; no real food sets them beyond a few units.
constexpr float kMaxTuning = 100.0f;

std::optional<PlacementMode> ModeByName(std::string_view name) {
  if (name == "grid") return PlacementMode::Grid;
  if (name == "free") return PlacementMode::Free;
  return std::nullopt;
}

std::optional<std::string> LookKindByName(std::string_view name) {
  if (!IsKnownLookKind(name)) return std::nullopt;
  return std::string(name);
}

// A bad size does not end the read: the colours are still checked, so one load can report both
// mistakes.
void ReadLook(ContentEntryReader& reader, FoodLook& look) {
  const json* value = reader.Find("look", true);
  if (!value) return;
  auto in = reader.Nested("look", *value);
  if (!in) return;
  in->Name("kind", true, "look kind", LookKindByName, look.kind);
  if (const json* size = in->List("size", true, 3, 3)) {
    const auto x = ContentEntryReader::AsNumber((*size)[0], kMinLookSize, FoodCatalogue::kMaxLookSize);
    const auto y = ContentEntryReader::AsNumber((*size)[1], kMinLookSize, FoodCatalogue::kMaxLookSize);
    const auto z = ContentEntryReader::AsNumber((*size)[2], kMinLookSize, FoodCatalogue::kMaxLookSize);
    if (x && y && z) {
      look.size = {*x, *y, *z};
    } else {
      in->Fail("size", fmt::format("expected three numbers from {} to {}", kMinLookSize, FoodCatalogue::kMaxLookSize));
    }
  }
  const json* colors = in->List("colors", true, 1, look.colors.size());
  if (!colors) return;
  // Fewer colours than parts: the last one paints the rest.
  for (std::size_t i = 0; i < look.colors.size(); ++i) {
    // The list holds at least one colour, so size() - 1 cannot wrap below zero. With two colours
    // listed, the three parts take entries 0, 1 and 1.
    const json& color = (*colors)[std::min(i, colors->size() - 1)];
    const auto parsed = color.is_string() ? ParseHexColor(color.get<std::string>()) : std::nullopt;
    if (!parsed) {
      in->Fail("colors", "expected #RRGGBB, got " + ContentEntryReader::Quoted(color.dump()));
      return;
    }
    look.colors[i] = *parsed;
  }
}

std::optional<FoodRecord> ReadEntry(const json& entry, const std::string& where, std::vector<std::string>& errors) {
  ContentEntryReader reader(entry, where, errors);
  if (!entry.is_object()) {
    reader.Fail("", "expected an object");
    return std::nullopt;
  }
  auto data = std::make_shared<game::FoodItemData>();
  FoodRecord record;
  reader.Food("type", true, data->Type);
  reader.Name("mode", true, "placement mode (\"grid\" or \"free\")", ModeByName, record.mode);
  const bool grid = record.mode == PlacementMode::Grid;
  reader.Name("placement", false, "footprint", game::PlacementTypeFromString, data->RequiredPlacementType);
  // The footprint is optional to the reader because free foods may omit it; this check makes it
  // compulsory for grid foods.
  if (grid && data->RequiredPlacementType == game::PlacementType::none) {
    reader.Fail("placement", "a grid food needs a footprint");
  }
  reader.Number("spawnOffset", false, 0.0f, FoodCatalogue::kMaxSpacing, data->SpawnOffset);
  data->LockRotation = reader.Bool("lockRotation", false);
  data->TapAndReleaseToPlaceOnly = reader.Bool("tapOnly", false);
  data->CanStack = reader.Bool("canStack", false);
  reader.Number("snappyMove", false, -kMaxTuning, kMaxTuning, data->SnappyMove);
  data->IgnoreBorders = reader.Bool("ignoreBorders", false);
  data->CheckFoodTouching = reader.Bool("checkFoodTouching", false);
  reader.Number("audioPitchIncrement", false, -kMaxTuning, kMaxTuning, data->AudioPitchIncrement);
  if (const auto calories = reader.Int("calories", true, 0, FoodCatalogue::kMaxCalories)) data->Calories = *calories;
  // The range above accepts a spacing of 0, which suits grid and tap-placed foods. A free food
  // dropped along the path must have more than 0.
  if (!grid && !data->TapAndReleaseToPlaceOnly && data->SpawnOffset <= 0.0f) {
    reader.Fail("spawnOffset", "a free food dropped along the path needs a positive spacing");
  }
  if (grid && data->TapAndReleaseToPlaceOnly) reader.Fail("tapOnly", "only free foods are placed by a tap");
  if (!grid && data->CanStack) reader.Fail("canStack", "only grid foods stack");
  ReadLook(reader, record.look);
  // Runs only once the fields have passed, because FootprintSize answers one cell for a missing
  // footprint and would add a misleading size error. The footprint's y is depth on the floor, so
  // it is compared with the look's z; height is not limited here. A one_two footprint is 0.5 by
  // 1.0, so a look 0.6 wide fails even if it is short.
  if (grid && reader.Ok()) {
    const engine::Vector2 footprint = FoodCatalogue::FootprintSize(data->RequiredPlacementType);
    if (record.look.size.x > footprint.x || record.look.size.z > footprint.y) {
      reader.Fail("look.size",
                  "does not fit its " + std::string(game::ToString(data->RequiredPlacementType)) + " footprint");
    }
  }
  if (!reader.Ok()) return std::nullopt;
  // From here the data is held through a pointer to const, so users of the record can share it but
  // not change it.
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
  // Reached for none, which is treated as a single cell.
  return {kCellSize, kCellSize};
}

FoodCatalogue FoodCatalogue::Parse(std::string_view text, const std::string& fileName) {
  FoodCatalogue catalogue;
  const std::optional<json> foods = ParseContentList(text, fileName, "foods", "foods", kMaxFoods, catalogue.errors_);
  // Without a usable list the catalogue goes back empty, carrying the errors gathered so far.
  if (!foods) return catalogue;
  for (std::size_t i = 0; i < foods->size(); ++i) {
    const std::string where = fileName + ": " + EntryLabel(i, (*foods)[i], "type");
    std::optional<FoodRecord> record = ReadEntry((*foods)[i], where, catalogue.errors_);
    if (!record) continue;
    // Find sees only the records accepted so far, so an entry rejected for a mistake does not
    // block a later, correct entry of the same type.
    if (catalogue.Find(record->data->Type) != nullptr) {
      catalogue.errors_.push_back(where + ": field \"type\": listed twice; the first is kept");
      continue;
    }
    catalogue.records_.push_back(std::move(*record));
  }
  return catalogue;
}

FoodCatalogue FoodCatalogue::Load(const std::string& path) {
  FoodCatalogue catalogue;
  if (const std::optional<std::string> text = ReadContentFile(path, catalogue.errors_)) return Parse(*text, path);
  return catalogue;
}

const FoodCatalogue& FoodCatalogue::Default() {
  // The static local is built on the first call, so the file is read and its errors are logged
  // once. Errors do not stop the game: the entries that passed are still served.
  static const FoodCatalogue catalogue = [] {
    FoodCatalogue loaded = Load((ContentDirectory() / "foods/foods.json").string());
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return catalogue;
}

const FoodRecord* FoodCatalogue::Find(game::FoodItemType type) const {
  for (const FoodRecord& record : records_) {
    // The returned pointer points into records_, so it must not outlive the catalogue.
    if (record.data->Type == type) return &record;
  }
  return nullptr;
}

}  // namespace content
