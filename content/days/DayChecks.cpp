/*
 * Checks a day against its content: CheckDay and CheckBoxesFilled walk the mini levels, look up
 * each level's tray and box model in DayContent, and collect mistakes as lines of text instead of
 * stopping at the first. CoverOf does the measuring for both: it splits a tray into grid and free
 * foods, has PackFootprints seat the grid foods on the spots from SpotsOf, and sums the areas.
 * CheckTrayFits holds that cover against an upper limit, while FloorShareFilled turns the same
 * cover into a share for the lower limit. Nothing is kept between calls.
 */
#include "content/days/DayChecks.h"

#include "content/days/FootprintPacking.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace content {
namespace {

// A count of zero or less switches the filter off; otherwise a layer number equal to the count is
// still in play, so with trays = 2 layer 2 passes and layer 3 does not.
bool InPlay(int layer, int trays) { return trays <= 0 || layer <= trays; }

// A model without compartments counts its whole inner rectangle, whatever `trays` says. With
// compartments only those in play are summed, so pass the same `trays` as to CoverOf or the floor
// and the cover describe different boxes.
float FloorArea(const BoxModel& model, int trays) {
  if (model.compartments.empty()) return model.inner.x * model.inner.y;
  float area = 0.0f;
  for (const BoxCompartment& compartment : model.compartments) {
    if (InPlay(compartment.layer, trays)) area += compartment.Size().x * compartment.Size().y;
  }
  return area;
}

// Lists the counts in the map's key order, joined by commas, so the same tray gives the same
// message each time; an empty map gives an empty string.
std::string Describe(const std::map<game::PlacementType, int>& counts) {
  std::string text;
  for (const auto& [type, count] : counts) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, game::ToString(type));
  return text;
}

// How a tray's foods lie in a box: the grid foods' spots (none when they cannot all be placed at
// once) and the floor the free foods cover.
struct TrayCover {
  std::optional<std::vector<int>> packing;
  std::map<game::PlacementType, int> gridCounts;
  float gridArea = 0.0f;
  float freeFoodArea = 0.0f;
};

// Measures a tray without judging it. Unknown foods are skipped, so they take neither a spot nor
// floor. Free foods add their flat size, x times z, once per piece: three pieces of 0.5 by 0.4 add
// 0.6. Grid foods go into the packing list once per piece, and gridCounts keeps the same totals by
// footprint for the error text.
TrayCover CoverOf(const TrayDescription& tray, const BoxModel& model, int trays, const FoodCatalogue& catalogue) {
  TrayCover cover;
  std::vector<game::PlacementType> gridFoods;
  for (const TraySet& set : tray.sets) {
    const FoodRecord* record = catalogue.Find(set.type);
    if (!record) continue;  // the tray reader has reported it
    if (record->mode == PlacementMode::Free) {
      cover.freeFoodArea += static_cast<float>(set.count) * record->look.size.x * record->look.size.z;
      continue;
    }
    for (int i = 0; i < set.count; ++i) gridFoods.push_back(record->data->RequiredPlacementType);
    cover.gridCounts[record->data->RequiredPlacementType] += set.count;
  }
  const std::vector<SpotRect> spots = SpotsOf(model, trays);
  cover.packing = PackFootprints(spots, gridFoods);
  // The packing holds indexes into this very `spots` vector. A failed packing leaves gridArea at
  // zero, which looks like an empty grid, so callers must test `packing` before they use the
  // areas.
  if (cover.packing) {
    for (int spot : *cover.packing)
      cover.gridArea += (spots[spot].max.x - spots[spot].min.x) * (spots[spot].max.y - spots[spot].min.y);
  }
  return cover;
}

// Adds at most one error. Without a packing the free foods are not judged, since the floor left
// for them is unknown.
void CheckTrayFits(const TrayDescription& tray, const BoxModel& model, int trays, const FoodCatalogue& catalogue,
                   const std::string& where, std::vector<std::string>& errors) {
  const TrayCover cover = CoverOf(tray, model, trays, catalogue);
  if (!cover.packing) {
    errors.push_back(fmt::format("{}: tray \"{}\" does not fit {}: its grid foods ({}) cannot all have spots at once",
                                 where, tray.name, game::ToString(model.model), Describe(cover.gridCounts)));
    return;
  }
  // With a floor of 10 and grid foods on 6, the free foods may cover (10 - 6) * 0.45 = 1.8. The
  // small tolerance below keeps float rounding from failing a tray that sits exactly on the limit.
  const float room = (FloorArea(model, trays) - cover.gridArea) * kFreeFoodFloorShare;
  if (cover.freeFoodArea > room + 1e-4f) {
    errors.push_back(fmt::format("{}: tray \"{}\" does not fit {}: its free foods cover {:.2f} of floor, {:.2f} is left "
                                 "for them",
                                 where, tray.name, game::ToString(model.model), cover.freeFoodArea, room));
  }
}

std::string TooEarly(const std::string& what, const UnlockPoint& unlock) {
  return fmt::format("{} before its unlock \"{}\" (day {}, after mini level {})", what, unlock.entry, unlock.day,
                     unlock.level);
}

// `position` is the level's index in the day, counted from 0, and is compared with the unlock
// together with the day number. An item with no unlock entry is allowed anywhere. `tray` may be
// null, and then only the box is judged.
void CheckUnlocked(const MiniLevelDescription& level, const TrayDescription* tray, int dayNumber, int position,
                   const ItemUnlocks& unlocks, const std::string& where, std::vector<std::string>& errors) {
  if (const UnlockPoint* unlock = unlocks.Box(level.box); unlock && !unlock->AllowsLevel(dayNumber, position)) {
    errors.push_back(fmt::format("{}: field \"box\": {}", where, TooEarly(game::ToString(level.box), *unlock)));
  }
  if (!tray) return;
  for (const TraySet& set : tray->sets) {
    if (const UnlockPoint* unlock = unlocks.Food(set.type); unlock && !unlock->AllowsLevel(dayNumber, position)) {
      errors.push_back(fmt::format("{}: tray \"{}\" offers {}", where, tray->name,
                                   TooEarly(std::string(game::ToString(set.type)), *unlock)));
    }
  }
}

}  // namespace

// Layer 0 stays in place and each higher layer moves right by the inner width plus 1: with a width
// of 4, layer 2 moves by 10. The results serve for overlap and area, not as positions in the box.
// Skipped placements leave no gap, so an index here matches model.placements only when no
// placement was filtered out.
std::vector<SpotRect> SpotsOf(const BoxModel& model, int trays) {
  std::vector<SpotRect> spots;
  for (const BoxPlacement& placement : model.placements) {
    if (!InPlay(placement.layer, trays)) continue;
    const engine::Vector2 shift{static_cast<float>(placement.layer) * (model.inner.x + 1.0f), 0.0f};
    const engine::Vector2 centre = placement.center + shift;
    spots.push_back({placement.type, centre - placement.size * 0.5f, centre + placement.size * 0.5f});
  }
  return spots;
}

// An empty result means no mistake was found. A level whose tray or model is missing skips its
// remaining checks, as they need both, but the levels after it are still checked.
std::vector<std::string> CheckDay(const DayDescription& day, int dayNumber, const std::string& fileName,
                                  const DayContent& content) {
  std::vector<std::string> errors;
  for (std::size_t i = 0; i < day.miniLevels.size(); ++i) {
    const MiniLevelDescription& level = day.miniLevels[i];
    const std::string where = fmt::format("{}: miniLevels[{}]", fileName, i);
    const TrayDescription* tray = level.foodSetting.empty() ? nullptr : content.trays.Find(level.foodSetting);
    // Runs before the checks that can skip the level, so a box offered too early is reported even
    // when the level has no usable tray.
    CheckUnlocked(level, tray, dayNumber, static_cast<int>(i), content.unlocks, where, errors);
    // Regular and themed levels are played from a tray; the other kinds bring their own settings.
    const bool needsTray = level.type == game::MiniLevelType::RegularLevel ||
                           level.type == game::MiniLevelType::ThemedLevel ||
                           level.type == game::MiniLevelType::StackedBox;
    // Special and customize levels may go without a tray. One that names a tray all the same goes
    // through the checks below like a regular level.
    if (!needsTray && level.foodSetting.empty()) continue;
    if (level.foodSetting.empty()) {
      errors.push_back(where + ": field \"foodSetting\" must name a tray: a level with no food never ends");
      continue;
    }
    if (!tray) {
      errors.push_back(fmt::format("{}: field \"foodSetting\" names no known tray \"{}\"", where, level.foodSetting));
      continue;
    }
    // The tray closes the box on its second emptied set at the soonest while interstitials are
    // paced, so a tray of one set would hold the level for ever.
    if (tray->sets.size() < 2) {
      errors.push_back(fmt::format("{}: tray \"{}\" offers one set; a tray needs at least two to close its box",
                                   where, tray->name));
    }
    const BoxModel* model = content.boxes.Find(level.box);
    if (!model) {
      errors.push_back(fmt::format("{}: field \"box\": no box model {}", where, game::ToString(level.box)));
      continue;
    }
    if (model->layers > 0 && level.type != game::MiniLevelType::StackedBox) {
      errors.push_back(fmt::format("{}: field \"type\": the tiered {} is played as a StackedBox level", where,
                                   game::ToString(level.box)));
    }
    // A box is built with the trays it has, so a count beyond them would be quietly played as fewer.
    if (level.stackLayers > model->layers) {
      errors.push_back(model->layers == 0
                           ? fmt::format("{}: field \"layers\": {} has no trays to stack", where, game::ToString(level.box))
                           : fmt::format("{}: field \"layers\": {} stacks {} trays at most", where,
                                         game::ToString(level.box), model->layers));
    }
    CheckTrayFits(*tray, *model, level.stackLayers, content.catalogue, where, errors);
  }
  return errors;
}

// Dividing the free area by its allowed share undoes the limit in CheckTrayFits. With a floor of
// 10, grid foods on 6 and free foods covering 1.35, the share is (6 + 1.35 / 0.45) / 10 = 0.9,
// just enough for a regular level. All trays of the model count here.
std::optional<float> FloorShareFilled(const TrayDescription& tray, const BoxModel& model, const FoodCatalogue& catalogue) {
  const TrayCover cover = CoverOf(tray, model, 0, catalogue);
  if (!cover.packing) return std::nullopt;
  return (cover.gridArea + cover.freeFoodArea / kFreeFoodFloorShare) / FloorArea(model, 0);
}

std::vector<std::string> CheckBoxesFilled(const DayDescription& day, const std::string& fileName,
                                          const DayContent& content) {
  std::vector<std::string> errors;
  // The first entry of a day is never played.
  for (std::size_t i = 1; i < day.miniLevels.size(); ++i) {
    const MiniLevelDescription& level = day.miniLevels[i];
    if (level.type != game::MiniLevelType::RegularLevel) continue;
    const TrayDescription* tray = content.trays.Find(level.foodSetting);
    const BoxModel* model = content.boxes.Find(level.box);
    if (!tray || !model) continue;  // CheckDay names these
    const std::optional<float> filled = FloorShareFilled(*tray, *model, content.catalogue);
    // A tray whose grid foods find no packing has no share and is passed over here; CheckDay
    // reports the misfit.
    if (filled && *filled + 1e-4f < kFilledFloorShare) {
      errors.push_back(fmt::format("{}: miniLevels[{}]: tray \"{}\" fills {:.0f}% of {}'s floor; a regular level "
                                   "fills at least {:.0f}%",
                                   fileName, i, tray->name, *filled * 100.0f, game::ToString(model->model),
                                   kFilledFloorShare * 100.0f));
    }
  }
  return errors;
}

}  // namespace content
