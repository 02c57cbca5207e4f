// content/days/day<N>.json: a day's mini levels, read and then checked against the shipped trays,
// boxes, catalogue, unlocks and special levels the way a day scene is before it is built.
#include "content/GameScenes.h"
#include "content/days/DayChecks.h"
#include "content/days/DayDescription.h"
#include "content/special/SpecialLevelChecks.h"
#include "fuzz/FuzzSupport.h"

#include <fmt/format.h>

#include <vector>

namespace {

// What each run compares against, filled once at start. The item unlocks are built from pointers
// to the elements of the day lists, so the two are kept together here.
struct ShippedContent {
  content::FoodCatalogue catalogue;
  content::BoxModels boxes;
  content::TrayDescriptions trays;
  std::vector<content::UnlockList> days;
  content::ItemUnlocks unlocks;
};

// Points at the static in LLVMFuzzerInitialize and is dereferenced without a null test, so that
// function has to finish before the first input.
const ShippedContent* g_content = nullptr;

}  // namespace

// libFuzzer calls this once before any input, so the shipped files are read from disk a single
// time and not for each run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static ShippedContent shipped;
  const std::string folder = fuzz::ContentFolder();
  shipped.catalogue = content::FoodCatalogue::Load(folder + "/foods/foods.json");
  shipped.boxes = content::BoxModels::Load(folder + "/boxes/boxes.json");
  shipped.trays = content::TrayDescriptions::LoadFolder(folder + "/levels", shipped.catalogue);
  for (int day = 1; day <= content::kDayCount; ++day) {
    shipped.days.push_back(content::UnlockList::Load(fmt::format("{}/unlocks/day{}.json", folder, day)));
  }
  // Pointers are taken in a second pass, once the list has stopped growing: a push_back that
  // reallocates would leave earlier pointers dangling.
  std::vector<const content::UnlockList*> days;
  for (const content::UnlockList& list : shipped.days) days.push_back(&list);
  shipped.unlocks = content::ItemUnlocks::From(days);
  fuzz::Expect(shipped.catalogue.Errors().empty() && shipped.boxes.Errors().empty() && shipped.trays.Errors().empty() &&
                   content::SpecialLayouts::Default().Errors().empty(),
               "the shipped content does not load");
  g_content = &shipped;
  return 0;
}

// The text stands in for day 3, so the number given to CheckDay has to agree with the file name
// that the mistakes are expected to carry.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const content::DayParseResult parsed = content::ParseDayDescription(fuzz::Text(data, size), "day3.json");
  fuzz::ExpectMistakesNameTheFile(parsed.errors, "day3.json");
  fuzz::Expect(parsed.day.miniLevels.size() <= content::kMaxMiniLevels, "more mini levels than the bound");
  const content::DayContent shipped{g_content->trays, g_content->boxes, g_content->catalogue, g_content->unlocks};
  // The checks run even when parsing reported mistakes, so they also have to cope with a day that
  // was only partly read.
  fuzz::ExpectMistakesNameTheFile(content::CheckDay(parsed.day, 3, "day3.json", shipped), "day3.json");
  fuzz::ExpectMistakesNameTheFile(
      content::CheckSpecialLevels(parsed.day, "day3.json", content::SpecialLayouts::Default(), g_content->boxes),
      "day3.json");
  return 0;
}
