/*
 * Changes the look of one renderer, which is looked up on first use and then kept; when the object
 * has none, a material or texture change is silently dropped.
 */
#include "game/lunchbox/LunchBoxMesh.h"

#include "engine/render/MeshRenderer.h"

namespace game {

engine::MeshRenderer* LunchBoxMesh::Renderer() {
  if (!meshRenderer_) meshRenderer_ = GetComponent<engine::MeshRenderer>();
  return meshRenderer_.Get();
}

void LunchBoxMesh::ApplyMaterial(std::shared_ptr<engine::Material> material) {
  if (engine::MeshRenderer* renderer = Renderer()) renderer->SetSharedMaterial(std::move(material));
}

void LunchBoxMesh::ApplyTexture(std::shared_ptr<engine::Texture> texture) {
  if (engine::MeshRenderer* renderer = Renderer()) renderer->SetPropertyTexture(kMainTex, std::move(texture));
}

}  // namespace game
