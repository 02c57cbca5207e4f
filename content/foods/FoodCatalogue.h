#pragma once
// The food catalogue: one record per food kind, read from content/foods/foods.json and checked on
// load. A mistake names the file, the entry and the field; the entry is left out and the rest
// of the catalogue still loads.
#include "content/foods/FoodLook.h"
#include "game/placement/FoodItemData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace content {

enum class PlacementMode {
  Grid,  // drops onto authored placements of its footprint
  Free,  // drops along the finger's path
};

struct FoodRecord {
  std::shared_ptr<const game::FoodItemData> data;
  PlacementMode mode = PlacementMode::Grid;
  FoodLook look;
};

class FoodCatalogue {
 public:
  // Floor cells are this wide (world units); grid foods must fit their footprint.
  static constexpr float kCellSize = 0.5f;
  // Far beyond the real catalogue (98 foods, 1.3 units at the largest, 480 calories at most).
  static constexpr std::size_t kMaxFoods = 256;
  static constexpr float kMaxLookSize = 10.0f;
  static constexpr float kMaxSpacing = 10.0f;
  static constexpr int kMaxCalories = 100000;

  // Parses the catalogue text; `fileName` only names the file in error messages.
  static FoodCatalogue Parse(std::string_view text, const std::string& fileName);
  static FoodCatalogue Load(const std::string& path);
  // The game's catalogue, loaded once from the content folder.
  static const FoodCatalogue& Default();

  const std::vector<FoodRecord>& Records() const { return records_; }
  const FoodRecord* Find(game::FoodItemType type) const;
  const std::vector<std::string>& Errors() const { return errors_; }

  // The footprint's extent on the floor (x, z) in world units.
  static engine::Vector2 FootprintSize(game::PlacementType type);

 private:
  std::vector<FoodRecord> records_;
  std::vector<std::string> errors_;
};

}  // namespace content
