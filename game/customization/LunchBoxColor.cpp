/*
 * Picks a material by a part's role and walks a list of meshes to put it on.
 */
#include "game/customization/LunchBoxColor.h"

namespace game {

const std::shared_ptr<engine::Material>& LunchBoxColor::MaterialFor(LunchBoxColorRole role) const {
  switch (role) {
    case LunchBoxColorRole::Lid: return lidMaterial ? lidMaterial : material;
    case LunchBoxColorRole::Accent: return accentMaterial ? accentMaterial : material;
    case LunchBoxColorRole::Body:
    case LunchBoxColorRole::Unpainted: break;
  }
  return material;
}

void LunchBoxColor::ApplyTo(const std::vector<engine::Ref<LunchBoxMesh>>& meshes) const {
  for (const auto& mesh : meshes) {
    LunchBoxMesh* part = mesh.Get();
    // MaterialFor would hand an Unpainted part the body material, so such parts have to be skipped
    // here.
    if (part && part->colorRole != LunchBoxColorRole::Unpainted) part->ApplyMaterial(MaterialFor(part->colorRole));
  }
}

}  // namespace game
