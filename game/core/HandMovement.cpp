/*
 * Slides a UI rect sideways under the pointer while mouse button 0 is held, converting screen
 * pixels into the parent's units, and toggles a second object with the space key.
 */
#include "game/core/HandMovement.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vector2 HandMovement::ScreenToParentCanvas(const engine::RectTransform& rect, engine::Vector2 pixel) {
  const engine::Transform* parent = rect.GetTransform()->GetParent();
  const auto* parentRect = parent ? parent->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!parentRect) return pixel;
  const engine::Rect screen = parentRect->GetScreenRect();
  const engine::Vector2 size = parentRect->GetSize();
  // A parent 540 units wide drawn over 1080 pixels has scale 2, so a pixel 300 right of its left
  // edge becomes 150. A size of zero uses 1 to avoid dividing by it.
  const engine::Vector2 scale{size.x > 0 ? screen.width / size.x : 1.0f, size.y > 0 ? screen.height / size.y : 1.0f};
  return {(pixel.x - screen.x) / scale.x, (pixel.y - screen.y) / scale.y};
}

void HandMovement::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space) && hand) hand->SetActive(!hand->ActiveSelf());
  engine::RectTransform* rect = HandRect.Get();
  if (!rect || !engine::Input::GetMouseButton(0)) return;
  const engine::Vector2 pointer = ScreenToParentCanvas(*rect, engine::Input::MousePosition());
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetAnchoredPosition({pointer.x, rect->GetAnchoredPosition().y});
}

}  // namespace game
