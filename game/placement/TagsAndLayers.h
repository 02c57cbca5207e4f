#pragma once
// The game's physics layer and tag names. The placement code looks layers up by name; Register()
// gives the names their engine layer numbers at start-up.
#include <array>
#include <string_view>

namespace game {

struct TagsAndLayers {
  struct LayerEntry {
    std::string_view name;
    int layer;
  };
  // "Default" and "Ignore Raycast" are the engine's own; the game's layers start at 8.
  static constexpr std::array<LayerEntry, 12> kLayers = {{
      {"Default", 0}, {"Ignore Raycast", 2}, {"FoodItem", 8}, {"Picked", 9}, {"LunchBox", 10},
      {"3DScrollBar", 11}, {"LunchBoxDivider", 12}, {"PlacementPoint", 13}, {"SpecialItem", 14},
      {"PerfectionChecker", 15}, {"3DScroolBarElements", 16}, {"PlacementCollider", 17},
  }};
  static constexpr std::string_view Default = "Default";
  static constexpr std::string_view FoodItem = "FoodItem";
  static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
  static constexpr std::string_view Picked = "Picked";
  static constexpr std::string_view LunchBox = "LunchBox";
  static constexpr std::string_view ThreeDScrollBar = "3DScrollBar";
  static constexpr std::string_view LunchBoxDivider = "LunchBoxDivider";
  static constexpr std::string_view PlacementPoint = "PlacementPoint";
  static constexpr std::string_view SpecialItem = "SpecialItem";
  static constexpr std::string_view PerfectionChecker = "PerfectionChecker";
  static constexpr std::string_view ThreeDScroolBarElements = "3DScroolBarElements";
  static constexpr std::string_view PlacementCollider = "PlacementCollider";

  static constexpr std::string_view Tag_FoodItemSet = "FoodItemSet";
  static constexpr std::string_view Tag_3DScrollBar = "3DScrollBar";
  static constexpr std::string_view Tag_OverflowCollider = "OverflowCollider";
  static constexpr std::string_view Tag_LunchBoxPlacePoint = "LunchBoxPlacePoint";

  // Names the layers in the engine; safe to call more than once.
  static void Register();
  // The layer number of `name` (registering first), or -1 with an error logged.
  static int Layer(std::string_view name);
  static int Mask(std::string_view name) {
    const int layer = Layer(name);
    return layer < 0 ? 0 : 1 << layer;
  }
};

}  // namespace game
