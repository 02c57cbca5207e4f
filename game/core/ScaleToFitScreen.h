#pragma once
// Stretches a background sprite over the whole view of the main orthographic camera, once at
// start.
#include "engine/core/Engine.h"

namespace game {

class ScaleToFitScreen : public engine::Behaviour {
 public:
  // ((2s / H) · W / w, 2s / h, 1) for orthographic size s, screen W × H pixels and a sprite of
  // w × h world units.
  static engine::Vector3 FitScale(float orthographicSize, int screenWidth, int screenHeight,
                                  engine::Vector2 spriteSize);

 protected:
  void Start() override;
};

}  // namespace game
