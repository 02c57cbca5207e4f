/*
 * Taps and clicks from code share one AcceptsClick check before onClick runs.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (AcceptsClick()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine
