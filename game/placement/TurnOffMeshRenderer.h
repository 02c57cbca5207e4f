#pragma once
// Keeps an authoring aid invisible in play: hides its object's mesh each time it is activated.
#include "engine/core/Engine.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class TurnOffMeshRenderer : public engine::Behaviour {
 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::MeshRenderer> meshRenderer_;
};

}  // namespace game
