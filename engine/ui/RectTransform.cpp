/*
 * Turns anchors, pivot, size delta and the Transform's local position and scale into screen
 * rectangles. FrameOf climbs recursively to a root canvas or the top of the tree, and Place then
 * lays out each object in its parent's frame on the way back down. No frame is kept here, so each
 * GetScreenRect or GetSize call repeats the climb.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

Rect UiFrame::ScreenRect() const {
  const Vector2 a = origin + scale * Vector2(local.x, local.y);
  const Vector2 b = origin + scale * Vector2(local.x + local.width, local.y + local.height);
  // A negative scale swaps the corners: origin 100, scale -1 and local x from -50 to 50 give a =
  // 150 and b = 50, sorted here to x 50, width 100.
  const Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::GetAnchoredPosition() const {
  const Vector3 local = GetTransform()->GetLocalPosition();
  return {local.x, local.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Transform* transform = GetTransform();
  const Vector3 local = transform->GetLocalPosition();
  transform->SetLocalPosition({position.x, position.y, local.z});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  SetUiSetting(anchorMin_, {0, 0});
  SetUiSetting(anchorMax_, {1, 1});
  // Place adds the size delta to the anchor span, so margins go in negative. In a parent 200 wide,
  // left 10 and right 30 give a width of 160.
  SetUiSetting(sizeDelta_, {-(left + right), -(bottom + top)});
  // The pivot sits at pivot * size inside the inset rectangle, so uneven margins shift it.
  SetAnchoredPosition({left * (1.0f - pivot_.x) - right * pivot_.x,
                       bottom * (1.0f - pivot_.y) - top * pivot_.y});
}

UiFrame RectTransform::Place(const UiFrame& parent) const {
  const Rect& p = parent.local;
  const Vector2 parentMin{p.x, p.y}, parentSize{p.width, p.height};
  const Vector2 anchorLo = parentMin + anchorMin_ * parentSize;
  const Vector2 anchorHi = parentMin + anchorMax_ * parentSize;
  const Vector2 size = (anchorHi - anchorLo) + sizeDelta_;
  const Vector2 pivotInParent = anchorLo + (anchorHi - anchorLo) * pivot_ + GetAnchoredPosition();
  const Vector3 scale = GetTransform()->GetLocalScale();

  UiFrame frame;
  // The object's own scale is left out of its origin, so scaling it leaves the pivot where it is
  // on the screen.
  frame.origin = parent.origin + parent.scale * pivotInParent;
  frame.scale = parent.scale * Vector2(scale.x, scale.y);
  frame.local = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  return frame;
}

Rect RectTransform::GetScreenRect() const { return FrameOf(GetGameObject()).ScreenRect(); }

Vector2 RectTransform::GetSize() const {
  const Rect local = FrameOf(GetGameObject()).local;
  return {local.width, local.height};
}

UiFrame FrameOf(const GameObject* object) {
  // Only a root canvas ends the climb; a nested one is laid out like any other object.
  if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
    return canvas->RootFrame();
  }
  UiFrame parent;
  if (const Transform* up = object->GetTransform()->GetParent()) {
    parent = FrameOf(up->GetGameObject());
  } else {
    parent.local = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  }
  const RectTransform* rect = object->GetComponent<RectTransform>();
  return rect ? rect->Place(parent) : parent;
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
  GameObject* object = World::Current().CreateGameObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

}  // namespace engine
