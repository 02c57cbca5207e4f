#pragma once
// Moves the decal in hand (the PaintDecal on this object) over the paintable surfaces with the
// finger: while the primary pointer is held over a paintable, the object goes to the point under
// it (keeping its own height). A press that began on the interface (a sticker button, OK) never
// drags the decal.
#include "engine/core/Behaviour.h"

namespace engine {

class DecalFollowPointer : public Behaviour {
 protected:
  void Update() override;

 private:
  bool pressOnInterface_ = false;
};

}  // namespace engine
