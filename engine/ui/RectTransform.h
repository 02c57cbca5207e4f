#pragma once
// The layout of a UI object, beside its Transform: a rectangle placed relative to its parent's
// rectangle by anchors (fractions of the parent), a pivot (a fraction of itself), a size delta and
// an anchored position, the way screen UI is usually laid out. The anchored position lives in the
// Transform's local x and y, and the Transform's local scale scales the rectangle about its pivot,
// so animating a UI object's transform moves and pops it.
//
// The rectangle of the Canvas object is the screen in canvas units. A UI object without a
// RectTransform passes its parent's rectangle through unchanged. Rotation does not take part in
// layout or hit tests; only an element's own z rotation is handed to the renderer.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiLayoutVersion.h"

#include <string>

namespace engine {

class GameObject;

// How one UI object's local units map onto the screen: screen = origin + scale * local, and the
// object's own rectangle in its local units.
struct UiFrame {
  Vector2 origin{0.0f};
  Vector2 scale{1.0f};
  Rect local{};
  Rect ScreenRect() const;  // normalised to a positive width and height
};

class RectTransform final : public Component {
 public:
  Vector2 GetAnchorMin() const { return anchorMin_; }
  Vector2 GetAnchorMax() const { return anchorMax_; }
  Vector2 GetPivot() const { return pivot_; }
  Vector2 GetSizeDelta() const { return sizeDelta_; }
  Vector2 GetAnchoredPosition() const;
  void SetAnchorMin(Vector2 anchor) { SetUiSetting(anchorMin_, anchor); }
  void SetAnchorMax(Vector2 anchor) { SetUiSetting(anchorMax_, anchor); }
  void SetAnchors(Vector2 min, Vector2 max) {
    SetUiSetting(anchorMin_, min);
    SetUiSetting(anchorMax_, max);
  }
  void SetPivot(Vector2 pivot) { SetUiSetting(pivot_, pivot); }
  void SetSizeDelta(Vector2 size) { SetUiSetting(sizeDelta_, size); }
  void SetAnchoredPosition(Vector2 position);
  // Fills the parent, inset by the given margins (canvas units).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // This object's frame placed within its parent's frame.
  UiFrame Place(const UiFrame& parent) const;
  // The rectangle on the screen in pixels (origin bottom-left), through the parent chain up to
  // the root Canvas; the whole screen when there is no canvas above.
  Rect GetScreenRect() const;
  // The rectangle's size in its own units, before any scaling (rect.width / rect.height).
  Vector2 GetSize() const;

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

// The frame of an object in a UI tree: its RectTransform's, the canvas's for a root canvas, or
// its parent's passed through.
UiFrame FrameOf(const GameObject* object);

// Makes a UI object (a game object with a RectTransform) under a parent. It sleeps like any
// new object until it is woken.
GameObject* CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
