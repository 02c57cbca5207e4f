/*
 * Holds the decal's settings and keeps a flat preview where it would be painted. Awake makes the
 * preview hidden, LateUpdate then places or hides it, and OnDisable hides it. The preview and the
 * stamping both find their spot through SurfaceBelow, so they agree on the surface and the point.
 */
#include "engine/facilities/paint/PaintDecal.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/facilities/paint/Paintable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// A unit square lying flat, facing up, the picture's top towards +z.
std::shared_ptr<Mesh> FlatSquare() {
  auto mesh = std::make_shared<Mesh>("decal preview");
  mesh->SetVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
  mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
  mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetIndices({0, 1, 2, 0, 2, 3});
  return mesh;
}

}  // namespace

MeshRenderer* PaintDecal::Preview() const { return preview_.Get(); }

// The picture leaves as a plain pointer, so the result must not be used after this decal lets go
// of its texture.
Decal PaintDecal::AsDecal() const {
  return {texture_.get(), opacity_, radius_, angle_, GetTransform()->GetPosition()};
}

Paintable* PaintDecal::SurfaceBelow(Vector3& point) const {
  Paintable* found = nullptr;
  for (Paintable* paintable : Paintable::Active()) {
    if (!paintable->acceptsPaint) continue;
    const auto below = SurfacePointBelow(paintable->PlacedSurfaces(), GetTransform()->GetPosition());
    // `point` is read only after a first find, so the caller's starting value does not matter; it
    // stays untouched when nothing is found. At equal heights the paintable listed first wins.
    if (below && (!found || below->y > point.y)) {
      found = paintable;
      point = *below;
    }
  }
  return found;
}

void PaintDecal::Awake() {
  GameObject* object = World::Current().CreateGameObject("DecalPreview", GetTransform());
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(FlatSquare());
  auto material = std::make_shared<Material>("decal preview");
  material->SetTransparent(true);
  material->SetSmoothness(0.0f);
  renderer->SetSharedMaterial(std::move(material));
  renderer->SetCastShadows(false);
  renderer->SetEnabled(false);
  preview_ = renderer;
  World::Current().Wake(object);
}

void PaintDecal::LateUpdate() {
  MeshRenderer* preview = preview_.Get();
  if (!preview) return;
  Vector3 point{0.0f};
  // SurfaceBelow comes last because it walks the triangles of the paintables; the cheap tests
  // spare that, and it fills `point` for the placing below.
  const bool shown = texture_ && opacity_ > 0 && radius_ > 0 && SurfaceBelow(point);
  preview->SetEnabled(shown);
  if (!shown) return;
  const auto& material = preview->GetSharedMaterial();
  material->SetMainTexture(texture_);
  material->SetColor(Color(1, 1, 1, opacity_));
  Transform* t = preview->GetTransform();
  t->SetPosition(point + Vector3(0, kPreviewLift, 0));
  // A turn about +y by a positive angle is clockwise seen from above; the decal's is not.
  t->SetRotation(glm::angleAxis(-angle_ * Mathf::Deg2Rad, Vector3(0, 1, 0)));
  // The square has side 1, so a radius of 0.3 needs a scale of 0.6.
  t->SetLocalScale(Vector3(radius_ * 2, 1, radius_ * 2));
}

void PaintDecal::OnDisable() {
  if (MeshRenderer* preview = preview_.Get()) preview->SetEnabled(false);
}

}  // namespace engine
