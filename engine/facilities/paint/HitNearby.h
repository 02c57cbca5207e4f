#pragma once
// The paint-now trigger: stamps its decal onto the paintable surface straight below it, into
// that paintable's texture. Surfaces within `depth` of the point under the decal's centre are
// painted, so a sticker laid over the rounded rim of a lid wraps onto it, while the floor far
// below the lid stays clean.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class PaintDecal;

class HitNearby : public Behaviour {
 public:
  // The decal to stamp; the PaintDecal on this object when unset.
  Ref<PaintDecal> decal;
  float depth = 0.15f;

  // False when nothing was painted: no picture, opacity 0, or no paintable below.
  bool ManuallyHitNow();

 private:
  PaintDecal* Decal() const;
};

}  // namespace engine
