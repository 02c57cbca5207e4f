#pragma once
// Draws a mesh with a material at its object's transform. Per-renderer overrides ("_Color",
// "_EmissionColor", "_MainTex", "_DecalTex") tint one renderer while the material stays shared: a
// highlighted food item does not recolour every item of its kind. The decal texture is laid
// over the surface by its alpha (painted stickers over the box's colour).
#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class MeshRenderer : public Behaviour {
 public:
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<Material>& GetSharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its material, made on first use; edits to it touch no other
  // renderer.
  const std::shared_ptr<Material>& GetMaterial();

  bool GetCastShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  bool GetReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

  // Unknown property names are reported and ignored.
  void SetPropertyColor(std::string_view property, Color color);
  void SetPropertyTexture(std::string_view property, std::shared_ptr<Texture> texture);
  void ClearPropertyBlock();
  bool HasPropertyBlock() const { return color_ || emission_ || texture_ || decal_; }

  // What is drawn: the override if set, else the material's, else white / black / none.
  Color EffectiveColor() const;
  Color EffectiveEmission() const;
  std::shared_ptr<Texture> EffectiveTexture() const;
  const std::shared_ptr<Texture>& EffectiveDecal() const { return decal_; }

  // The mesh's bounds moved into the world; empty at the object's position without a mesh.
  Bounds WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> sharedMaterial_;
  bool ownsMaterial_ = false;
  bool castShadows_ = true;
  bool receiveShadows_ = true;
  std::optional<Color> color_;
  std::optional<Color> emission_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Texture> decal_;
  std::size_t registrySlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
