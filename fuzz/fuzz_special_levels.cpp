// content/special/special_levels.json: the layers of targets of each special level, read and then
// checked against every shipped box the way a day's special levels are before the day is built.
#include "content/boxes/BoxModel.h"
#include "content/special/SpecialLayouts.h"
#include "content/special/SpecialLevelChecks.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

namespace {

// Both pointers are set by LLVMFuzzerInitialize to its function statics, which live until the
// process ends. The inputs are checked against them without a null test.
const content::BoxModels* g_boxes = nullptr;
content::DayDescription* g_day = nullptr;

// The bound itself passes, so a yaw of 360 or -360 is accepted, while NaN and infinity are not.
bool Within(float value, float bound) { return std::isfinite(value) && std::abs(value) <= bound; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Static because g_boxes keeps its address after the function returns.
  static const content::BoxModels boxes = content::BoxModels::Load(fuzz::ContentFolder() + "/boxes/boxes.json");
  fuzz::Expect(boxes.Errors().empty() && !boxes.Models().empty(), "the shipped boxes do not load");
  // Every special level in every box, so each target meets every floor and divider.
  static content::DayDescription day;
  // Adds five mini levels for each box, so two boxes would give ten. The day is put together in
  // memory and never goes through the day parser.
  for (const content::BoxModel& box : boxes.Models()) {
    for (const game::SpecialLevelName name :
         {game::SpecialLevelName::AppleFrogs, game::SpecialLevelName::ConeIceCream, game::SpecialLevelName::HPotter,
          game::SpecialLevelName::BananaGiraff, game::SpecialLevelName::WaffleButterfly}) {
      content::MiniLevelDescription level;
      level.type = game::MiniLevelType::SpecialLevel;
      level.specialLevelName = name;
      level.box = box.model;
      day.miniLevels.push_back(level);
    }
  }
  g_boxes = &boxes;
  g_day = &day;
  return 0;
}

// Checks the layouts by themselves first, then against the prepared day. Layouts that came with
// mistakes go through the second step too, so the check has to cope with a special level whose
// layout was dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  content::SpecialLayouts layouts;
  layouts.Parse(fuzz::Text(data, size), "special_levels.json");
  fuzz::ExpectMistakesNameTheFile(layouts.Errors(), "special_levels.json");
  for (const content::SpecialLayout& layout : layouts.Layouts()) {
    fuzz::Expect(layout.name != game::SpecialLevelName::none, "a layout of no special level");
    // Compares addresses, not contents. Find can return only one layout for a name, so a second
    // one with the same name would fail here.
    fuzz::Expect(layouts.Find(layout.name) == &layout, "a special level laid out twice");
    fuzz::Expect(!layout.layers.empty() && layout.layers.size() <= content::SpecialLayouts::kMaxLayers,
                 "a layout with no layers or more than the bound");
    for (const content::SpecialLayer& layer : layout.layers) {
      fuzz::Expect(!layer.targets.empty() && layer.targets.size() <= content::SpecialLayouts::kMaxTargetsPerLayer,
                   "a layer with no targets or more than the bound");
      for (const content::SpecialTarget& target : layer.targets) {
        fuzz::Expect(target.item != game::SpecialItemType::none, "a target waiting for no item");
        // Sideways offsets may go either way from the centre, but the height runs from 0 upwards.
        // A NaN height fails as well, since both of its comparisons are false.
        fuzz::Expect(Within(target.at.x, content::SpecialLayouts::kMaxOffset) &&
                         Within(target.at.z, content::SpecialLayouts::kMaxOffset) && target.at.y >= 0.0f &&
                         target.at.y <= content::SpecialLayouts::kMaxHeight && Within(target.yaw, 360.0f),
                     "a target outside its bounds");
      }
    }
  }
  // The file name belongs to the prepared day, not to the layouts: these mistakes are reported
  // against the day that uses them.
  fuzz::ExpectMistakesNameTheFile(content::CheckSpecialLevels(*g_day, "day3.json", layouts, *g_boxes), "day3.json");
  return 0;
}
