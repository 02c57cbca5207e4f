// content/boxes/boxes.json: box models with their compartments, dividers and placements.
#include "content/boxes/BoxModel.h"
#include "fuzz/FuzzSupport.h"

// Nothing returns early on reported mistakes, so whatever boxes the reader still hands back must
// be usable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const content::BoxModels models = content::BoxModels::Parse(fuzz::Text(data, size), "boxes.json");
  fuzz::ExpectMistakesNameTheFile(models.Errors(), "boxes.json");
  fuzz::Expect(models.Models().size() <= content::BoxModels::kMaxBoxes, "more boxes than the bound");
  for (const content::BoxModel& box : models.Models()) {
    fuzz::Expect(!box.compartments.empty() && box.placements.size() <= content::BoxModels::kMaxPlacements,
                 "a box without compartments or with too many placements");
    for (const content::BoxPlacement& placement : box.placements) {
      // The compartment is an index: a box with three accepts 0 to 2. The count is cast to int so
      // that the comparison stays signed.
      fuzz::Expect(placement.compartment >= 0 && placement.compartment < static_cast<int>(box.compartments.size()),
                   "a placement in a compartment the box does not have");
    }
  }
  return 0;
}
