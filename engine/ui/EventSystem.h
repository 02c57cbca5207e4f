#pragma once
// Routes the primary pointer to the UI, once per frame right after input is sampled (so button
// handlers run before the frame's Update). A press goes to the topmost graphic under the finger
// that catches touches (canvases by sortingOrder, later siblings over earlier ones), skipping
// inactive and disabled graphics and those under a CanvasGroup that does not block raycasts; the
// first PointerHandler on it or its parents gets OnPointerDown. Lifting the finger sends
// OnPointerUp to that same handler and, when the finger is over it again, OnPointerClick. A
// graphic without a handler above it swallows the touch, so a panel shields the buttons behind it.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/PointerHandler.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class GameObject;

class EventSystem : public WorldSystem {
 public:
  EventSystem();
  static EventSystem& Current() { return World::Current().GetSystem<EventSystem>(); }

  void BeginFrame() override;

  // Every element under the point that catches touches, topmost first.
  std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;
  // Whether one collected element catches a touch at the point: a raycast target under groups
  // that block raycasts, covering the point. One scaled to nothing covers no point at all.
  static bool Catches(const UiElement& element, Vector2 screenPoint);
  // Whether the pointer is over an element that catches touches.
  bool IsPointerOverGameObject() const;
  // The object whose handler holds the current press, or null.
  GameObject* PressedObject() const;

 private:
  // The first active, enabled PointerHandler on the object or its parents.
  static Component* HandlerFor(GameObject* object);
  static bool CatchesAnywhere(const UiElement& element);
  GameObject* TopmostAt(Vector2 screenPoint) const;

  Ref<Component> pressed_;
  PointerEventData press_;
  // Of the registry's elements those that catch touches anywhere, topmost first, as of its walk.
  mutable std::vector<const UiElement*> catchers_;
  mutable std::uint64_t catchersWalk_ = 0;
};

}  // namespace engine
