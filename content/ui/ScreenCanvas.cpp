/*
 * Supplies the canvas, the full-size panel and the edge anchoring that the screen builders share.
 * Panels stretch over whatever parent they are given, and Pin then replaces the position a piece
 * was created with.
 */
#include "content/ui/ScreenCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::screens {

engine::Canvas* MakeScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
  engine::GameObject* object = engine::World::Current().CreateGameObject(name, parent);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetReferenceResolution(kReferenceResolution);
  canvas->SetMatchWidthOrHeight(0.5f);
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

engine::GameObject* MakeScreenPanel(const std::string& name, engine::Transform* parent) {
  engine::GameObject* panel = engine::CreateUiObject(name, parent);
  panel->GetComponent<engine::RectTransform>()->Stretch();
  return panel;
}

void Pin(engine::Component* element, engine::Vector2 anchor, engine::Vector2 offset) {
  auto* rect = element->GetGameObject()->GetComponent<engine::RectTransform>();
  // Both anchors are the same point, so the element keeps its own size when the parent is resized.
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(offset);
}

}  // namespace content::screens
