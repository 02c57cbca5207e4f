#pragma once
// An object whose meshes can be painted: the renderers listed in `surfaces` (laid out on one
// texture by UnwrapForPainting) show the PaintableTexture on the same object over their own
// colour, and a HitNearby paints onto them. Active paintables are listed for the painters.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/facilities/paint/DecalStamp.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace engine {

class PaintableTexture;

class Paintable : public Behaviour {
 public:
  std::vector<Ref<MeshRenderer>> surfaces;
  // Off for objects that only show a painting made elsewhere: painters pass over them.
  bool acceptsPaint = true;

  // Adds a surface, showing the painting on it at once.
  void AddSurface(MeshRenderer* renderer);
  // Puts the painting (once there is one) on every surface.
  void ShowPainting();
  // Where the surfaces are now, for stamping.
  std::vector<PaintSurface> PlacedSurfaces() const;
  PaintableTexture* GetPaintableTexture() const;
  static const std::vector<Paintable*>& Active() { return active_; }

 protected:
  // Shows the texture on the surfaces, and lists this paintable.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPaintingOn(MeshRenderer& renderer) const;
  static inline std::vector<Paintable*> active_;
  static inline StaticReset s_reset{[] { active_.clear(); }};
};

}  // namespace engine
