/*
 * Registers the renderer while it is enabled and works out the box its sprite covers in the world.
 * Without a sprite the box shrinks to the object's position.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void SpriteRenderer::OnEnable() { RenderRegistry::Get().Add(this); }
void SpriteRenderer::OnDisable() { RenderRegistry::Get().Remove(this); }

Bounds SpriteRenderer::WorldBounds() const {
  const Transform* t = GetTransform();
  if (!sprite_) return {t->GetPosition(), t->GetPosition()};
  const Vector2 size = sprite_->WorldSize();
  Vector2 pivot = sprite_->GetPivot();
  // A flip mirrors the pivot: 0.25 becomes 0.75, so a sprite 4 units wide spans -3 to 1 instead of
  // -1 to 3.
  if (flipX_) pivot.x = 1.0f - pivot.x;
  if (flipY_) pivot.y = 1.0f - pivot.y;
  const Bounds local{{-pivot.x * size.x, -pivot.y * size.y, 0}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y, 0}};
  return local.Transformed(t->LocalToWorldMatrix());
}

}  // namespace engine
