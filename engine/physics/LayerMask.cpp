/*
 * Maps layer names to numbers and bit masks through one table, built on first use and shared by
 * the lookups and SetLayerName().
 */
#include "engine/physics/LayerMask.h"

#include "engine/log/Log.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> defaults;
    defaults[0] = "Default";
    defaults[1] = "TransparentFX";
    defaults[2] = "Ignore Raycast";
    defaults[4] = "Water";
    defaults[5] = "UI";
    return defaults;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    // When two layers share a name, the lower number wins.
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    // "Default" and "Water" give 1 | 16 = 17. The shift is unsigned so that layer 31 can use the
    // top bit.
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer {} does not exist; layers are numbered 0 to 31", layer);
    return;
  }
  Names()[layer] = std::move(name);
}

}  // namespace engine
