#pragma once
// The trays of the mini levels, by name: a day file names a level's tray in "foodSetting", and
// the tray lists the foods offered, in strip order, with how many of each.
//
// Format: every content/levels/*.json file holds
//   {"trays": {
//      "Day1_Level1": [{"food": "Apple", "count": 4}, {"food": "Sushi1", "count": 3}],
//      ...}}
// "food" is a food kind of the catalogue (content/foods/foods.json), "count" how many copies the
// set offers (1 to 12); a tray lists each food once and holds 1 to 8 sets. Tray names are unique
// across all files. A mistake names the file, the tray and the field; a faulty tray is left out.
#include "content/foods/FoodCatalogue.h"
#include "content/foods/FoodTray.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct TrayDescription {
  std::string name;
  std::vector<TraySet> sets;
};

class TrayDescriptions {
 public:
  static constexpr int kMaxCount = 12;
  static constexpr int kMaxSets = 8;
  // Far beyond a real file (a day's file holds six trays).
  static constexpr std::size_t kMaxTraysPerFile = 256;

  // Adds the trays of one file's text; `fileName` only names the file in error messages.
  void Parse(std::string_view text, const std::string& fileName, const FoodCatalogue& catalogue);
  // Every .json file of `folder`, in name order.
  static TrayDescriptions LoadFolder(const std::string& folder, const FoodCatalogue& catalogue);
  // The game's trays, loaded once from content/levels; mistakes are logged.
  static const TrayDescriptions& Default();

  const TrayDescription* Find(std::string_view name) const;
  const std::vector<TrayDescription>& Trays() const { return trays_; }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::vector<TrayDescription> trays_;
  std::vector<std::string> errors_;
};

}  // namespace content
