#pragma once
// Tints one mesh with a fixed colour through its renderer's own override, leaving the shared
// material as it is; or, with resetMPB, clears that override. The tint is put on each time the
// object shows and taken off when it hides.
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
  // Applied on every activation, not only the first: the override is cleared whenever the object
  // hides, and a tint applied once at start would be gone for good after the first hide.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
