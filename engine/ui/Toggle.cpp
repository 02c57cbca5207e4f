/*
 * Keeps the on/off value and the graphic's enabled state in step; SetIsOn adds the event on top of
 * the silent setter.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  // Stops a handler that sets the same value again from raising the event endlessly.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::Click() {
  if (AcceptsClick()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

void Toggle::ShowGraphic() const {
  if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace engine
