#pragma once
// A diagnostic volume: shows which anchor points it touches by hiding their meshes and logging.
#include "engine/core/Engine.h"

namespace engine {
class Collider;
}

namespace game {

class TestCollisionCheck : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static void SetRendererOn(engine::Collider& other, bool on);
};

}  // namespace game
