/*
 * Finds the renderer on this object if none was assigned, then sets or clears its property block
 * on enable and clears it on disable.
 */
#include "game/customization/ColorSetter.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void ColorSetter::OnEnable() {
  if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
  engine::MeshRenderer* renderer = meshRenderer.Get();
  if (!renderer) return;
  if (resetMPB) {
    renderer->ClearPropertyBlock();
  } else {
    renderer->SetPropertyColor(s_PPColor, color);
  }
}

void ColorSetter::OnDisable() {
  if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->ClearPropertyBlock();
}

}  // namespace game
