/*
 * Converts between food kinds and their content-file names through one table indexed by the enum's
 * numeric value. Both directions read that table, so a name in the wrong place would break writing
 * and reading alike.
 */
#include "game/placement/FoodItemType.h"

#include <array>

namespace game {
namespace {

// The order must follow the enum: Taco is 3, so its name is the fourth entry. A name too many does
// not compile, but one too few leaves an empty entry at the end without an error.
constexpr std::array<std::string_view, kFoodItemTypeCount> kNames = {
    "none", "Pizza", "Fish", "Taco", "Burger", "Donut", "Omlet", "Chicken", "Sushi1", "Sushi2",
    "Croissant", "Chocolate", "BoiledEgg", "ChocolateCake", "Apple", "Strawberry", "Banana",
    "Kiwi", "Cherry", "Grapes", "Tomato", "Cucumber", "Carrot", "Broccoli", "Almonds",
    "Cashews", "Cookies", "Candies", "SandwichDeli", "GreenJuice", "PinkJuice", "Blackberry",
    "Yogart", "GranolaBar", "Donut1", "Donut2", "Donut3", "OrangeJuice", "SandwichSubDeli",
    "RasberryRed", "PinkCake", "SandwichSubDeliHalf", "SandwichEggHalf", "PuddingStrawberry",
    "EggHalf", "RasberryYellow", "Sushi3", "YellowJuice", "HotDog", "BagelLox", "SodaBottle1",
    "SodaBottle2", "SodaBottle3", "SodaBottle4", "BegalSandwich", "ShortCake", "CarrotCake",
    "GranolaBar2", "GranolaBar3", "PineappleSlice", "BegalAvocado", "SandwichCheese",
    "OniGiri1", "OniGiri2", "OniGiri3", "OniGiri4", "Lychee", "LoveWaffle", "Cookie_HeartPink",
    "Cookie_HeartRed", "Cucumber_LoveCarrot", "Macron1", "Macron2", "Macron3", "Macron4",
    "Macron5", "Macron6", "Macron7", "Macron8", "RainbowBread", "Blueberry", "CupCake1",
    "Grape", "ChickenNugget", "Dip1", "Dip2", "Dip3", "Dip4", "Dip5", "Dip6", "Chips1",
    "Chips2", "NachoChips1", "NachoChips2", "ChickenBurger", "Cookie_ChocoChip", "Milk1",
    "Milk2", "Pizza1",
};

}  // namespace

std::string_view ToString(FoodItemType type) {
  // A negative value becomes a very large unsigned one, so the single upper bound check catches it
  // too.
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<FoodItemType> FoodItemTypeFromString(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact and case-sensitive: "Taco" gives 3, while "taco" finds nothing and yields
    // nullopt.
    if (kNames[i] == name) return static_cast<FoodItemType>(i);
  }
  return std::nullopt;
}

}  // namespace game
