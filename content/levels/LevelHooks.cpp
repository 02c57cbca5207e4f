/*
 * Turns a mini level's description into two objects for a day scene: its lunch box and its food
 * tray. The box follows from the level's box type, with a borrowed shape if that type has no
 * model, and the tray from the name in foodSetting. The two are built independently, but both look
 * at the model's layer count to tell a stacked box from a single one. Problems in the data are
 * logged, and building goes on with a fallback.
 */
#include "content/levels/LevelHooks.h"

#include "content/boxes/BoxBuilder.h"
#include "content/boxes/StackedBoxBuilder.h"
#include "content/lunchbox/PopperBoxBuilder.h"
#include "content/lunchbox/ToppingStageBuilder.h"
#include "content/customization/BoxDecoration.h"
#include "content/foods/FoodTray.h"
#include "content/levels/TrayDescriptions.h"
#include "game/lunchbox/LunchBoxPart.h"
#include "game/placement/LevelFoodSetting.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

namespace content {
namespace {

// Grid foods need spots of their footprint in the box; a tray that asks for more than the box can
// take leaves the level unfinishable, which is worth a line in the log while authoring.
// `trays` counts the trays of a stacked box in play (0: all of them).
void WarnIfTrayDoesNotFit(const TrayDescription& tray, const BoxModel& box, int trays) {
  std::map<game::PlacementType, int> spots;
  // Layers count from 1 here: with `trays` at 2, layers 1 and 2 are in play and layer 3 is not.
  const auto inPlay = [trays](int layer) { return trays <= 0 || layer <= trays; };
  // The bool adds 1 or 0, so a type found only on trays out of play ends with a count of 0, the
  // same as a type the box lacks.
  for (const BoxPlacement& placement : box.placements) spots[placement.type] += inPlay(placement.layer);
  float cellsWanted = 0.0f;
  for (const TraySet& set : tray.sets) {
    const FoodRecord* record = FoodCatalogue::Default().Find(set.type);
    // Foods missing from the catalogue and foods not placed on the grid take no part in the count.
    if (record == nullptr || record->mode != PlacementMode::Grid) continue;
    const game::PlacementType footprint = record->data->RequiredPlacementType;
    if (spots[footprint] == 0) {
      engine::Log::Warning("tray \"{}\": {} needs {} spots, which {} has none of", tray.name,
                           game::ToString(set.type), game::ToString(footprint), game::ToString(box.model));
    }
    const engine::Vector2 size = FoodCatalogue::FootprintSize(footprint) / box.cellSize;
    // A stackable food counts its footprint once, however many there are. Four pieces of 1 by 2
    // cells need 8 cells, or 2 if they stack.
    cellsWanted += size.x * size.y * static_cast<float>(record->data->CanStack ? 1 : set.count);
  }
  // A box that is not stacked has 0 layers but still one floor, hence the lower bound of 1. Asking
  // for 5 trays of a box with 3 layers counts 3.
  const float floors = static_cast<float>(std::max(1, trays > 0 ? std::min(trays, box.layers) : box.layers));
  // This compares areas alone: two floors of 6 by 4 cells give 48. A tray can pass and still not
  // fit, because shapes and dividers are not considered.
  const float cells = floors * box.inner.x * box.inner.y / (box.cellSize * box.cellSize);
  if (cellsWanted > cells) {
    engine::Log::Warning("tray \"{}\": its grid foods need {} cells, {} has {}", tray.name, cellsWanted,
                         game::ToString(box.model), cells);
  }
}

// A box type without an authored model borrows LunchBox1's shape but keeps its own type.
std::optional<BoxModel> ModelFor(game::LunchBoxType type) {
  if (const BoxModel* model = BoxModels::Default().Find(type)) return *model;
  engine::Log::Error("no box model for {}; LunchBox1's shape stands in", game::ToString(type));
  const BoxModel* stand_in = BoxModels::Default().Find(game::LunchBoxType::LunchBox1);
  if (stand_in == nullptr) return std::nullopt;
  // Changes a copy, so the catalogue's LunchBox1 keeps its own type.
  BoxModel borrowed = *stand_in;
  borrowed.model = type;
  return borrowed;
}

// Falls back to the box's own transform when no part is a LidBody, so the caller always gets
// something to attach to.
engine::Transform* FindLid(engine::GameObject& box) {
  for (game::LunchBoxPart* part : box.GetComponentsInChildren<game::LunchBoxPart>(true)) {
    if (part->Part() == game::LunchBoxParts::LidBody) return part->GetTransform();
  }
  return box.GetTransform();
}

}  // namespace

engine::GameObject* BuildLevelBox(const MiniLevelDescription& level, int position, engine::Transform* parent) {
  LunchBoxOptions options;
  options.type = level.box;
  options.jumpToOpen = level.jumpToOpen;
  options.isPopperBox = level.popperBox;
  options.hasToppings = level.toppings;
  const std::string name = fmt::format("{}_{}", game::ToString(level.box), position);
  const std::optional<BoxModel> model = ModelFor(level.box);
  engine::GameObject* box = nullptr;
  if (model && model->layers > 0) {
    box = StackedLunchBoxPrefab(*model, level.stackLayers, options, name).Build();
  } else {
    box = model ? LunchBoxModelPrefab(*model, options, name).Build() : PlainLunchBoxPrefab(name, options).Build();
  }
  // The popper is attached to the lid, so the box has to be built before this.
  if (level.popperBox) AddPopper(*box, FindLid(*box), 0.04f);
  // The topping stage takes its size from the model, so a plain box gets none even if the level
  // asks for toppings.
  if (level.toppings && model) AddToppingStage(*box, model->inner, model->wallHeight);
  box->GetTransform()->SetParent(parent, false);
  AddBoxDecoration(*box, true);
  return box;
}

engine::GameObject* BuildLevelFoodSetting(const MiniLevelDescription& level, int position, engine::Transform* parent) {
  const std::string name = fmt::format("FoodSetting_{}", position);
  // An empty name skips the lookup, which lets the check below tell a level meant to have no tray
  // from a misspelt name. Just the second is logged, and both return a bare object, not null.
  const TrayDescription* tray = level.foodSetting.empty() ? nullptr : TrayDescriptions::Default().Find(level.foodSetting);
  if (tray == nullptr) {
    if (!level.foodSetting.empty()) engine::Log::Error("level {}: no tray named \"{}\"", position, level.foodSetting);
    return engine::World::Current().CreateGameObject(name, parent);
  }
  const BoxModel* model = BoxModels::Default().Find(level.box);
  if (model) WarnIfTrayDoesNotFit(*tray, *model, level.stackLayers);
  TrayObjects objects = BuildFoodTray(parent, tray->sets, FoodCatalogue::Default());
  objects.root->SetName(name);
  // The tray of a stacked box shows only while one of its trays is out.
  if (auto* setting = objects.root->GetComponent<game::LevelFoodSetting>(); setting && model && model->layers > 0) {
    // The test on layers is the one BuildLevelBox uses to choose the stacked box; keep the two in
    // step, or tray and box will disagree.
    setting->IsStacked_LFS = true;
  }
  return objects.root;
}

// The order matters: the box builder comes first, then the food builder.
DaySceneHooks LevelContentHooks() { return {BuildLevelBox, BuildLevelFoodSetting}; }

}  // namespace content
