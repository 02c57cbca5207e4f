// content/customization/box_colors.json: the colour schemes a box can wear, read and turned into
// the colour asset every box shares.
#include "content/customization/BoxColors.h"
#include "fuzz/FuzzSupport.h"

#include <set>

// The checks run whether or not mistakes were reported, so they also cover what the reader keeps
// from a partly refused file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const content::BoxColors colors = content::BoxColors::Parse(fuzz::Text(data, size), "box_colors.json");
  fuzz::ExpectMistakesNameTheFile(colors.Errors(), "box_colors.json");
  fuzz::Expect(colors.Schemes().size() <= content::BoxColors::kMaxSchemes, "more schemes than the bound");
  std::set<game::LunchBoxColorCode> codes;
  for (const content::BoxColorScheme& scheme : colors.Schemes()) {
    fuzz::Expect(scheme.code != game::LunchBoxColorCode::none, "a scheme of no colour");
    // The second value from insert is false when the code is already in the set, which is how a
    // repeat is caught.
    fuzz::Expect(codes.insert(scheme.code).second, "a colour code given twice");
  }
  const auto asset = colors.MakeColorData();
  // Equal counts mean an input that leaves no schemes must also give an asset with no colours.
  fuzz::Expect(asset->LunchBoxColors.size() == colors.Schemes().size(), "a scheme lost on its way to the asset");
  for (const game::LunchBoxColor& color : asset->LunchBoxColors) {
    fuzz::Expect(color.material && color.lidMaterial && color.accentMaterial, "a scheme without a material per role");
  }
  return 0;
}
