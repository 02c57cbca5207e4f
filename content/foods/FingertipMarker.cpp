/*
 * Each frame, enables the listed graphics while mouse button 0 is down and disables them
 * otherwise, skipping null references.
 */
#include "content/foods/FingertipMarker.h"

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace content {

void FingertipMarker::Update() {
  const bool pressed = engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0);
  for (const engine::Ref<engine::Graphic>& part : parts) {
    if (engine::Graphic* graphic = part.Get()) graphic->SetEnabled(pressed);
  }
}

}  // namespace content
