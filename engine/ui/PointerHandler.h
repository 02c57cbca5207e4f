#pragma once
// What a UI component implements to hear the pointer. The EventSystem sends each touch to the
// first active, enabled handler on the topmost graphic under the finger or on one of its
// parents, so a label inside a button presses the button.
//
//   class Sticker : public engine::Behaviour, public engine::PointerHandler { ... };
#include "engine/math/Math.h"

namespace engine {

struct PointerEventData {
  Vector2 position{0.0f};       // screen pixels, origin bottom-left
  Vector2 pressPosition{0.0f};  // where the press began
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  // To the handler that got the press, wherever the finger is lifted.
  virtual void OnPointerUp(const PointerEventData&) {}
  // Lifted over the same handler that got the press.
  virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace engine
