#pragma once
// A widget that runs its onClick callbacks when the player presses and lifts a finger over it:
//   playButton->onClick.Add(this, &StartScreenUI::OnPlayClicked);
// Each button has its own list; add in OnEnable and remove in OnDisable like any event.
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;

  // Clicks it from code, as a tap would: nothing happens while it is inactive, disabled or not
  // interactable.
  void Click();

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
