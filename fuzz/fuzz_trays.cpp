// content/levels/*.json: the trays of the mini levels, checked against the shipped catalogue.
#include "content/levels/TrayDescriptions.h"
#include "fuzz/FuzzSupport.h"

namespace {
// Set once by LLVMFuzzerInitialize and needed by each input, both to parse the trays and to look
// up their foods.
const content::FoodCatalogue* g_catalogue = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Static, so the pointer stored below stays valid for all the inputs that follow.
  static const content::FoodCatalogue catalogue =
      content::FoodCatalogue::Load(fuzz::ContentFolder() + "/foods/foods.json");
  fuzz::Expect(catalogue.Errors().empty(), "the shipped catalogue does not load");
  g_catalogue = &catalogue;
  return 0;
}

// Trays with mistakes may be dropped, but those kept have to hold at least one set and stay within
// the limits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  content::TrayDescriptions trays;
  trays.Parse(fuzz::Text(data, size), "trays.json", *g_catalogue);
  fuzz::ExpectMistakesNameTheFile(trays.Errors(), "trays.json");
  fuzz::Expect(trays.Trays().size() <= content::TrayDescriptions::kMaxTraysPerFile, "more trays than the bound");
  for (const content::TrayDescription& tray : trays.Trays()) {
    fuzz::Expect(!tray.sets.empty() && tray.sets.size() <= content::TrayDescriptions::kMaxSets, "a tray out of bounds");
    for (const content::TraySet& set : tray.sets) {
      // A null result means a food the shipped catalogue does not have. A count of 0 is refused
      // along with one above the limit.
      fuzz::Expect(g_catalogue->Find(set.type) != nullptr && set.count >= 1 &&
                       set.count <= content::TrayDescriptions::kMaxCount,
                   "a set the tray cannot offer");
    }
  }
  return 0;
}
