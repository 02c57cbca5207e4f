#pragma once
// The base of the widgets the player presses: an interactable flag (and the canvas groups above
// it, which can lock it too) and a colour tint on its target graphic for the normal, pressed
// and disabled looks. The target graphic defaults to the Graphic on the same object.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Behaviour, public PointerHandler {
 public:
  // Its own flag and every canvas group above it agree.
  bool IsInteractable() const;
  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return pressed_; }

  Graphic* GetTargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  Color GetNormalColor() const { return normalColor_; }
  void SetNormalColor(Color color) { normalColor_ = color; }
  Color GetPressedColor() const { return pressedColor_; }
  void SetPressedColor(Color color) { pressedColor_ = color; }
  Color GetDisabledColor() const { return disabledColor_; }
  void SetDisabledColor(Color color) { disabledColor_ = color; }
  // The tint for the current look; a caller that knows whether the canvas groups above allow
  // interaction can say so and save the walk up the tree.
  Color CurrentTint() const;
  Color TintFor(bool groupsInteractable) const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  // Whether a click should act now: on an active, enabled, interactable widget.
  bool AcceptsClick() const { return IsActiveAndEnabled() && IsInteractable(); }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
  Color normalColor_ = Color::White();
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
