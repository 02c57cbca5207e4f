#pragma once
// An on/off switch: a click flips isOn and tells onValueChanged; its graphic (a check mark) is
// shown only while it is on.
#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Tells onValueChanged when the value changes.
  void SetIsOn(bool on);
  // For restoring a saved setting without the handlers reacting to it.
  void SetIsOnWithoutNotify(bool on);

  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);

  // Flips it from code, as a tap would (only when it accepts clicks).
  void Click();
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void ShowGraphic() const;

  bool isOn_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace engine
