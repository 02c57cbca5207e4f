#pragma once
// Whether a day can be played to its end: every level names a tray of at least two sets, its box
// model exists, and the tray fits the box. Grid foods must all get non-overlapping spots of their
// footprint at once; free foods must find room on the floor the grid foods leave. Stackable foods
// are counted a spot each, so a level never depends on how high a stack may grow. A stacked level
// asks for no more trays ("layers") than its box has, and a tiered box is played only as one.
// And whether it keeps to the unlocks: no level offers a box or a food before the claim of the
// unlock entry that announces it.
#include "content/boxes/BoxModel.h"
#include "content/days/DayDescription.h"
#include "content/days/FootprintPacking.h"
#include "content/days/ItemUnlocks.h"
#include "content/foods/FoodCatalogue.h"
#include "content/levels/TrayDescriptions.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

// Free foods land where the finger passes and never tile the floor; they may cover at most this
// share of the floor the grid foods leave free.
inline constexpr float kFreeFoodFloorShare = 0.45f;

// A regular level ends with a full box: its tray's foods cover at least this share of the floor.
// Free foods count as filling the floor they are allowed to scatter over (their area over
// kFreeFoodFloorShare), so a tray at the free-food limit fills what the grid foods leave.
inline constexpr float kFilledFloorShare = 0.9f;

struct DayContent {
  const TrayDescriptions& trays;
  const BoxModels& boxes;
  const FoodCatalogue& catalogue;
  const ItemUnlocks& unlocks;
};

// One line per mistake, naming the file, the level and what does not fit or comes too early.
// `dayNumber` places the day among the unlocks.
std::vector<std::string> CheckDay(const DayDescription& day, int dayNumber, const std::string& fileName,
                                  const DayContent& content);
// The share of `model`'s floor that `tray`'s foods fill, counted as for kFilledFloorShare; nothing
// when the grid foods do not fit.
std::optional<float> FloorShareFilled(const TrayDescription& tray, const BoxModel& model, const FoodCatalogue& catalogue);
// One line per regular level whose tray leaves its box less than kFilledFloorShare full.
std::vector<std::string> CheckBoxesFilled(const DayDescription& day, const std::string& fileName,
                                          const DayContent& content);
// The grid spots of a box model as the packer sees them. The trays of a stacked model are laid
// side by side, so spots of different trays never overlap; `trays` (0 for all) counts the trays
// in play from the bottom.
std::vector<SpotRect> SpotsOf(const BoxModel& model, int trays = 0);

}  // namespace content
