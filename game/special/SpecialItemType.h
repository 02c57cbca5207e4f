#pragma once
// The kinds of special item, and their names as level files write them.
#include <cstdint>
#include <string_view>

namespace game {

enum class SpecialItemType : std::int32_t {
  none = 0,
  Sandwich = 1,
  Candy = 2,
  FoodPick = 3,
  SeaWeed = 4,
  Croissant = 5,
  Strawberry = 6,
  EggHalf = 7,
  Blackberry = 8,
  Carrot = 9,
  GreenApple = 10,
  Blueberry = 11,
  Apple = 12,
  Cherry = 13,
};

const char* ToString(SpecialItemType type);
// The type named `name`, or none.
SpecialItemType SpecialItemTypeByName(std::string_view name);

}  // namespace game
