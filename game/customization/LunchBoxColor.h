#pragma once
// One colour scheme of the boxes: its code, a picture for the colour button and the materials it
// puts on a box. A box's walls and floor wear the body, its lid the lid material and the small
// parts (lock, dividers) the accent.
#include "game/customization/LunchBoxColorCode.h"
#include "game/lunchbox/LunchBoxMesh.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace game {

struct LunchBoxColor {
  LunchBoxColorCode colorCode = LunchBoxColorCode::none;
  std::shared_ptr<engine::Texture> texture;  // the button's picture; the colour code never reads it
  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::Material> lidMaterial;
  std::shared_ptr<engine::Material> accentMaterial;

  // The material for a part of that role; the body material stands in for a missing one.
  const std::shared_ptr<engine::Material>& MaterialFor(LunchBoxColorRole role) const;
  // Puts the scheme on every part.
  void ApplyTo(const std::vector<engine::Ref<LunchBoxMesh>>& meshes) const;
};

// The colour schemes, one shared asset for the selector, every box's colour updater and the teaser.
struct LunchBoxColorDataSO {
  std::vector<LunchBoxColor> LunchBoxColors;
};

}  // namespace game
