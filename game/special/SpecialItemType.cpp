/*
 * Converts item types to names and back by scanning one shared table, so both directions agree as
 * long as each type and name appears once.
 */
#include "game/special/SpecialItemType.h"

#include <array>
#include <utility>

namespace game {
namespace {

// A new type needs an entry here and a larger size; without the entry, its name comes out as
// "none".
constexpr std::array<std::pair<SpecialItemType, const char*>, 14> kNames = {{
    {SpecialItemType::none, "none"},           {SpecialItemType::Sandwich, "Sandwich"},
    {SpecialItemType::Candy, "Candy"},         {SpecialItemType::FoodPick, "FoodPick"},
    {SpecialItemType::SeaWeed, "SeaWeed"},     {SpecialItemType::Croissant, "Croissant"},
    {SpecialItemType::Strawberry, "Strawberry"}, {SpecialItemType::EggHalf, "EggHalf"},
    {SpecialItemType::Blackberry, "Blackberry"}, {SpecialItemType::Carrot, "Carrot"},
    {SpecialItemType::GreenApple, "GreenApple"}, {SpecialItemType::Blueberry, "Blueberry"},
    {SpecialItemType::Apple, "Apple"},         {SpecialItemType::Cherry, "Cherry"},
}};

}  // namespace

const char* ToString(SpecialItemType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  return "none";
}

// An unknown name is not reported separately: it returns none, just as "none" does.
SpecialItemType SpecialItemTypeByName(std::string_view name) {
  for (const auto& [value, known] : kNames)
    if (name == known) return value;
  return SpecialItemType::none;
}

}  // namespace game
