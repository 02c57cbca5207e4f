/*
 * Stamps the decal on demand into the texture of the paintable found under it, and tells the
 * caller whether paint landed.
 */
#include "engine/facilities/paint/HitNearby.h"

#include "engine/core/GameObject.h"
#include "engine/facilities/paint/PaintDecal.h"
#include "engine/facilities/paint/Paintable.h"
#include "engine/facilities/paint/PaintableTexture.h"

namespace engine {

PaintDecal* HitNearby::Decal() const { return decal ? decal.Get() : GetComponent<PaintDecal>(); }

bool HitNearby::ManuallyHitNow() {
  PaintDecal* painter = Decal();
  if (!painter || !painter->GetTexture() || painter->GetOpacity() <= 0) return false;
  Vector3 point{0.0f};
  Paintable* paintable = painter->SurfaceBelow(point);
  PaintableTexture* target = paintable ? paintable->GetPaintableTexture() : nullptr;
  if (!target) return false;
  // GetTexture() makes the texture if there is none yet, even when the stamp then changes nothing.
  const int changed = StampDecal(target->GetTexture(), paintable->PlacedSurfaces(), painter->AsDecal(), point, depth);
  // Apply() also marks the painting unsaved, so a stamp that missed must not reach it.
  if (changed > 0) target->Apply();
  return changed > 0;
}

}  // namespace engine
