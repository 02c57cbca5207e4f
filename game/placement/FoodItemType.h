/*
 * Fixes the number of each food kind, the count of kinds and the two conversions between kinds and
 * names. The numbers tie the enum to the name table, which uses them as positions.
 */
#pragma once
// The food kinds. Member names are the foods' identifiers in content files; values are only
// ever compared for equality.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The values run from 0 without gaps, and ToString relies on that when it indexes its table. A new
// kind goes at the end with the next number, 99, and needs its name at the same position in the
// table.
enum class FoodItemType : std::int32_t {
  none = 0, Pizza = 1, Fish = 2, Taco = 3, Burger = 4, Donut = 5, Omlet = 6, Chicken = 7,
  Sushi1 = 8, Sushi2 = 9, Croissant = 10, Chocolate = 11, BoiledEgg = 12, ChocolateCake = 13,
  Apple = 14, Strawberry = 15, Banana = 16, Kiwi = 17, Cherry = 18, Grapes = 19, Tomato = 20,
  Cucumber = 21, Carrot = 22, Broccoli = 23, Almonds = 24, Cashews = 25, Cookies = 26,
  Candies = 27, SandwichDeli = 28, GreenJuice = 29, PinkJuice = 30, Blackberry = 31,
  Yogart = 32, GranolaBar = 33, Donut1 = 34, Donut2 = 35, Donut3 = 36, OrangeJuice = 37,
  SandwichSubDeli = 38, RasberryRed = 39, PinkCake = 40, SandwichSubDeliHalf = 41,
  SandwichEggHalf = 42, PuddingStrawberry = 43, EggHalf = 44, RasberryYellow = 45, Sushi3 = 46,
  YellowJuice = 47, HotDog = 48, BagelLox = 49, SodaBottle1 = 50, SodaBottle2 = 51,
  SodaBottle3 = 52, SodaBottle4 = 53, BegalSandwich = 54, ShortCake = 55, CarrotCake = 56,
  GranolaBar2 = 57, GranolaBar3 = 58, PineappleSlice = 59, BegalAvocado = 60,
  SandwichCheese = 61, OniGiri1 = 62, OniGiri2 = 63, OniGiri3 = 64, OniGiri4 = 65, Lychee = 66,
  LoveWaffle = 67, Cookie_HeartPink = 68, Cookie_HeartRed = 69, Cucumber_LoveCarrot = 70,
  Macron1 = 71, Macron2 = 72, Macron3 = 73, Macron4 = 74, Macron5 = 75, Macron6 = 76,
  Macron7 = 77, Macron8 = 78, RainbowBread = 79, Blueberry = 80, CupCake1 = 81, Grape = 82,
  ChickenNugget = 83, Dip1 = 84, Dip2 = 85, Dip3 = 86, Dip4 = 87, Dip5 = 88, Dip6 = 89,
  Chips1 = 90, Chips2 = 91, NachoChips1 = 92, NachoChips2 = 93, ChickenBurger = 94,
  Cookie_ChocoChip = 95, Milk1 = 96, Milk2 = 97, Pizza1 = 98,
};

// Must be one more than the highest value: Pizza1 is 98, so the count is 99. It sizes the name
// table, so it has to grow with the enum.
inline constexpr int kFoodItemTypeCount = 99;

// The member name, as content files spell it ("?" for a value outside the enumeration).
std::string_view ToString(FoodItemType type);
// Gives nullopt for an unknown name, which stays distinct from the valid kind `none`.
std::optional<FoodItemType> FoodItemTypeFromString(std::string_view name);

}  // namespace game
