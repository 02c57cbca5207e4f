#pragma once
// The 32 named layers objects sit on, and masks built from their names. The engine names the
// layers it uses itself; the game registers its own names at start-up. The table belongs to the
// process, not to a World: layer names are project settings, not game state.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // -1 when no layer has this name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or a number outside 0..31.
  static std::string LayerToName(int layer);
  // One bit per named layer; names no layer has are left out.
  static int GetMask(std::initializer_list<std::string_view> names);
  // An empty name clears the layer's name.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
