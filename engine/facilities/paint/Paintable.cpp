/*
 * Links a list of renderers to the painting on the same object, handing out their meshes for
 * stamping and setting the painting on them as a texture. Enabling and disabling keep the shared
 * list that painters search.
 */
#include "engine/facilities/paint/Paintable.h"

#include "engine/core/GameObject.h"
#include "engine/facilities/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {

std::vector<PaintSurface> Paintable::PlacedSurfaces() const {
  std::vector<PaintSurface> placed;
  for (const Ref<MeshRenderer>& renderer : surfaces) {
    // Renderers that are switched off drop out, so a decal cannot land on them.
    if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    placed.push_back({renderer->GetMesh().get(), renderer->GetTransform()->LocalToWorldMatrix()});
  }
  return placed;
}

PaintableTexture* Paintable::GetPaintableTexture() const { return GetComponent<PaintableTexture>(); }

void Paintable::AddSurface(MeshRenderer* renderer) {
  surfaces.emplace_back(renderer);
  if (renderer) ShowPaintingOn(*renderer);
}

void Paintable::ShowPaintingOn(MeshRenderer& renderer) const {
  PaintableTexture* paint = GetPaintableTexture();
  // HasTexture() is asked first because GetTextureShared() would make a texture for an object that
  // was never painted.
  if (paint && paint->HasTexture()) renderer.SetPropertyTexture("_DecalTex", paint->GetTextureShared());
}

void Paintable::ShowPainting() {
  for (const Ref<MeshRenderer>& renderer : surfaces) {
    if (renderer) ShowPaintingOn(*renderer);
  }
}

void Paintable::OnEnable() {
  active_.push_back(this);
  ShowPainting();
}

void Paintable::OnDisable() { active_.erase(std::find(active_.begin(), active_.end(), this)); }

}  // namespace engine
