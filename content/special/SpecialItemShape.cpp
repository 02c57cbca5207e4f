/*
 * Answers how big a special item is, which colour stands for it and whether it is drawn round,
 * from a fixed table filled on first use.
 */
#include "content/special/SpecialItemShape.h"

#include <map>

namespace content {

using engine::Color;
using game::SpecialItemType;

const SpecialItemShape& ShapeOf(SpecialItemType type) {
  // Values follow the struct's member order. Candy is thus 0.42 wide, 0.16 high and 0.22 deep,
  // pink, and drawn as a disc.
  static const std::map<SpecialItemType, SpecialItemShape> shapes = {
      {SpecialItemType::Sandwich, {{0.72f, 0.24f, 0.72f}, Color::Hex(0xF2C98A), false}},
      {SpecialItemType::Candy, {{0.42f, 0.16f, 0.22f}, Color::Hex(0xF26D9A), true}},
      {SpecialItemType::FoodPick, {{0.16f, 0.14f, 0.56f}, Color::Hex(0xFFC53D), true}},
      {SpecialItemType::SeaWeed, {{0.7f, 0.05f, 0.22f}, Color::Hex(0x2F4A3A), false}},
      {SpecialItemType::Croissant, {{0.36f, 0.22f, 0.7f}, Color::Hex(0xE3A455), false}},
      {SpecialItemType::Strawberry, {{0.36f, 0.36f, 0.36f}, Color::Hex(0xE8414F), true}},
      {SpecialItemType::EggHalf, {{0.3f, 0.16f, 0.3f}, Color::Hex(0xFFFDF5), true}},
      {SpecialItemType::Blackberry, {{0.16f, 0.16f, 0.16f}, Color::Hex(0x3A2140), true}},
      {SpecialItemType::Carrot, {{0.24f, 0.2f, 0.8f}, Color::Hex(0xF28C28), false}},
      {SpecialItemType::GreenApple, {{0.5f, 0.46f, 0.5f}, Color::Hex(0x8BD35B), true}},
      {SpecialItemType::Blueberry, {{0.15f, 0.14f, 0.15f}, Color::Hex(0x3F51B5), true}},
      {SpecialItemType::Apple, {{0.5f, 0.46f, 0.5f}, Color::Hex(0xE53935), true}},
      {SpecialItemType::Cherry, {{0.22f, 0.22f, 0.22f}, Color::Hex(0xC2185B), true}},
  };
  // A type without a row yields a white, round shape of 0.3 on each side. The caller still gets a
  // usable size, and must check for an unknown type itself.
  static const SpecialItemShape fallback{};
  const auto it = shapes.find(type);
  return it == shapes.end() ? fallback : it->second;
}

}  // namespace content
