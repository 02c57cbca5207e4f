/*
 * Turns the button edges of the sampled input into calls on one PointerHandler. A press finds the
 * topmost catching object, climbs to its handler and holds that in pressed_ until the release,
 * which is judged against the same handler. Hit tests run over catchers_, a front-to-back
 * selection of the registry's elements that is rebuilt when the registry's walk count changes.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

EventSystem::EventSystem() {
  // Systems begin their frame in the order they were made; input must be sampled first.
  World::Current().GetSystem<InputSystem>();
}

void EventSystem::BeginFrame() {
  const InputSystem& input = World::Current().GetSystem<InputSystem>();
  const bool down = input.GetMouseButtonDown(0);
  const bool up = input.GetMouseButtonUp(0);
  if (!down && !up) return;
  const Vector2 point = input.MousePosition();

  if (down) {
    pressed_ = nullptr;
    // The press position is kept because the release event reports it along with its own.
    press_ = {point, point};
    if (GameObject* hit = TopmostAt(point)) pressed_ = HandlerFor(hit);
    if (Component* handler = pressed_.Get()) {
      As<PointerHandler>(handler)->OnPointerDown(press_);
    }
  }
  // Not an else: a tap that starts and ends within one frame gets its down and then its up here.
  if (up) {
    Component* handler = pressed_.Get();
    // Cleared before the callbacks, so PressedObject() is already null inside OnPointerUp and
    // OnPointerClick.
    pressed_ = nullptr;
    if (!handler) return;
    const PointerEventData release{point, press_.pressPosition};
    auto* target = As<PointerHandler>(handler);
    target->OnPointerUp(release);
    // Looked up after OnPointerUp, so a handler that disables itself there gets no click. Handlers
    // are compared rather than objects: sliding from a button's Image to a Text below it in the
    // hierarchy still clicks.
    GameObject* hit = TopmostAt(point);
    if (hit && HandlerFor(hit) == handler && handler->IsActiveAndEnabled()) {
      target->OnPointerClick(release);
    }
  }
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
  const CanvasRegistry& registry = World::Current().GetSystem<CanvasRegistry>();
  const std::vector<UiElement>& elements = registry.Elements();
  // catchers_ points into the registry's vector, so Elements() has to run first and a new walk
  // count means the pointers must be gathered again.
  if (catchersWalk_ != registry.ElementsWalk()) {
    catchersWalk_ = registry.ElementsWalk();
    catchers_.clear();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
      if (CatchesAnywhere(*it)) catchers_.push_back(&*it);
    }
  }
  std::vector<GameObject*> hits;
  for (const UiElement* element : catchers_) {
    if (!element->screenRect.Contains(screenPoint)) continue;
    GameObject* object = element->graphic->GetGameObject();
    // Comparing with the last hit is enough, because one object's graphics stand next to each
    // other in the walk.
    if (hits.empty() || hits.back() != object) hits.push_back(object);  // an Image and a Text on one object
  }
  return hits;
}

bool EventSystem::Catches(const UiElement& element, Vector2 screenPoint) {
  return CatchesAnywhere(element) && element.screenRect.Contains(screenPoint);
}

bool EventSystem::CatchesAnywhere(const UiElement& element) {
  const Rect& rect = element.screenRect;
  return element.graphic->GetRaycastTarget() && element.groups.blocksRaycasts && rect.width > 0 && rect.height > 0;
}

GameObject* EventSystem::TopmostAt(Vector2 screenPoint) const {
  const std::vector<GameObject*> hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject() const {
  return !RaycastAll(World::Current().GetSystem<InputSystem>().MousePosition()).empty();
}

GameObject* EventSystem::PressedObject() const {
  Component* handler = pressed_.Get();
  return handler ? handler->GetGameObject() : nullptr;
}

Component* EventSystem::HandlerFor(GameObject* object) {
  for (const Transform* t = object->GetTransform(); t; t = t->GetParent()) {
    for (const auto& component : t->GetGameObject()->Components()) {
      if (component->IsActiveAndEnabled() && IsA<PointerHandler>(*component)) {
        return component.get();
      }
    }
  }
  return nullptr;
}

}  // namespace engine
