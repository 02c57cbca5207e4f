/*
 * Looks the mesh renderer up anew at each activation and disables it if there is one.
 */
#include "game/placement/TurnOffMeshRenderer.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void TurnOffMeshRenderer::OnEnable() {
  meshRenderer_ = GetComponent<engine::MeshRenderer>();
  if (engine::MeshRenderer* renderer = meshRenderer_.Get()) renderer->SetEnabled(false);
}

}  // namespace game
