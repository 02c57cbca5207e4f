// content/foods/foods.json: the food catalogue.
#include "content/foods/FoodCatalogue.h"
#include "fuzz/FuzzSupport.h"

// Bad text is no failure in itself: the catalogue may record mistakes, but whatever records it
// keeps must be usable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const content::FoodCatalogue catalogue = content::FoodCatalogue::Parse(fuzz::Text(data, size), "foods.json");
  fuzz::ExpectMistakesNameTheFile(catalogue.Errors(), "foods.json");
  fuzz::Expect(catalogue.Records().size() <= content::FoodCatalogue::kMaxFoods, "more foods than the bound");
  for (const content::FoodRecord& record : catalogue.Records()) {
    // The pointer is tested first, so the type is read only from a record that has data.
    fuzz::Expect(record.data && record.data->Type != game::FoodItemType::none, "a food of no kind");
    // Written as "greater than zero" so that a NaN size fails too.
    fuzz::Expect(record.look.size.x > 0 && record.look.size.y > 0 && record.look.size.z > 0, "a food of no size");
  }
  return 0;
}
