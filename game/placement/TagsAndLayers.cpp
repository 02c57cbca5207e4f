/*
 * Writes the layer table into the engine and resolves names to numbers; a name that isn't found
 * triggers one registration and a second lookup, so callers needn't wait for start-up.
 */
#include "game/placement/TagsAndLayers.h"

#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace game {

void TagsAndLayers::Register() {
  for (const LayerEntry& entry : kLayers) {
    // Only a name that differs is written, so a repeated call changes nothing.
    if (engine::LayerMask::LayerToName(entry.layer) != entry.name) {
      engine::LayerMask::SetLayerName(entry.layer, std::string(entry.name));
    }
  }
}

int TagsAndLayers::Layer(std::string_view name) {
  int layer = engine::LayerMask::NameToLayer(name);
  if (layer < 0) {
    Register();
    layer = engine::LayerMask::NameToLayer(name);
  }
  if (layer < 0) engine::Log::Error("TagsAndLayers: no layer named \"{}\"", name);
  return layer;
}

}  // namespace game
