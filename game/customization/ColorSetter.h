#pragma once
// Tints one mesh with a fixed colour through its renderer's own override, leaving the shared
// material as it is; or, with resetMPB, clears that override.
#include "engine/core/Engine.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ColorSetter : public engine::Behaviour {
 public:
  static constexpr const char* s_PPColor = "_Color";

  engine::Color color = engine::Color::White();
  engine::Ref<engine::MeshRenderer> meshRenderer;
  bool resetMPB = false;

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace game
