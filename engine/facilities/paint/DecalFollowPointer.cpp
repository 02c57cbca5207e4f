/*
 * While the main button is held, moves this object to the nearest point where the pointer's ray
 * meets a surface that accepts paint. Without a camera or a hit it stays where it was.
 */
#include "engine/facilities/paint/DecalFollowPointer.h"

#include "engine/core/GameObject.h"
#include "engine/facilities/paint/PaintDecal.h"
#include "engine/facilities/paint/Paintable.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void DecalFollowPointer::Update() {
  // Decided at the press and kept for the whole drag, so a drag begun on the interface stays
  // ignored even after the pointer leaves it.
  if (Input::GetMouseButtonDown(0)) pressOnInterface_ = EventSystem::Current().IsPointerOverGameObject();
  if (!Input::GetMouseButton(0) || pressOnInterface_) return;
  // Only a decal in hand follows: an empty painter stays where the next sticker should appear.
  const PaintDecal* decal = GetComponent<PaintDecal>();
  if (!decal || !decal->GetTexture() || decal->GetOpacity() <= 0) return;
  Camera* camera = Camera::Main();
  if (!camera) return;
  const Vector2 pointer = Input::MousePosition();
  const Ray ray = camera->ScreenPointToRay(Vector3(pointer, 0.0f));
  std::optional<Vector3> nearest;
  for (Paintable* paintable : Paintable::Active()) {
    if (!paintable->acceptsPaint) continue;
    const auto hit = RaycastSurfaces(paintable->PlacedSurfaces(), ray);
    if (hit && (!nearest || glm::distance(ray.origin, *hit) < glm::distance(ray.origin, *nearest))) nearest = hit;
  }
  if (!nearest) return;
  Transform* t = GetTransform();
  // Only x and z follow the hit; the object keeps its own height.
  t->SetPosition(Vector3(nearest->x, t->GetPosition().y, nearest->z));
}

}  // namespace engine
