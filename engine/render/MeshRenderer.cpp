/*
 * Registers the renderer while it is enabled and works out what it shows. Colour, emission and
 * main texture each resolve on their own: the override first, then the material, then a default.
 * Overrides live in the renderer, so they survive a change of material until ClearPropertyBlock().
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void MeshRenderer::OnEnable() { RenderRegistry::Get().Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry::Get().Remove(this); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  // The new material may be shared, so the next GetMaterial() must copy again.
  ownsMaterial_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
  if (!ownsMaterial_) {
    // The copy is cut off from later edits to the original, but both still point at the same
    // texture object.
    sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return sharedMaterial_;
}

void MeshRenderer::SetPropertyColor(std::string_view property, Color color) {
  if (property == "_Color") {
    color_ = color;
  } else if (property == "_EmissionColor") {
    emission_ = color;
  } else {
    Log::Warning("MeshRenderer on '{}' has no colour property '{}'", GetName(), property);
  }
}

void MeshRenderer::SetPropertyTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (property == "_MainTex") {
    // A null texture removes the override, so the material's texture shows again.
    texture_ = std::move(texture);
  } else if (property == "_DecalTex") {
    decal_ = std::move(texture);
  } else {
    Log::Warning("MeshRenderer on '{}' has no texture property '{}'", GetName(), property);
  }
}

void MeshRenderer::ClearPropertyBlock() {
  color_.reset();
  emission_.reset();
  texture_.reset();
  decal_.reset();
}

Color MeshRenderer::EffectiveColor() const {
  // Tests whether an override is set, not its value, so a black or fully transparent one still
  // wins.
  if (color_) return *color_;
  return sharedMaterial_ ? sharedMaterial_->GetColor() : Color::White();
}

Color MeshRenderer::EffectiveEmission() const {
  if (emission_) return *emission_;
  return sharedMaterial_ ? sharedMaterial_->GetEmission() : Color::Black();
}

std::shared_ptr<Texture> MeshRenderer::EffectiveTexture() const {
  if (texture_) return texture_;
  return sharedMaterial_ ? sharedMaterial_->GetMainTexture() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh_) {
    const Vector3 at = GetTransform()->GetPosition();
    return {at, at};
  }
  // Boxes the transformed local box rather than the vertices, so a rotated mesh can get a looser
  // fit.
  return mesh_->GetBounds().Transformed(GetTransform()->LocalToWorldMatrix());
}

}  // namespace engine
