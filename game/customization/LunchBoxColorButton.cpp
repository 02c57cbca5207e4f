/*
 * Passes a choice from the ChooseButton on the same object to the LunchBoxColorSelecter above it,
 * as a colour code. The link is the choose button's local event, held while this component is
 * enabled.
 */
#include "game/customization/LunchBoxColorButton.h"

#include "game/customization/ChooseButton.h"
#include "game/customization/LunchBoxColorSelecter.h"

namespace game {

void LunchBoxColorButton::OnEnable() {
  // Looked up before subscribing and kept, so that OnDisable unsubscribes from the same button.
  chooseButton = GetComponent<ChooseButton>();
  if (ChooseButton* choose = chooseButton.Get()) choose->LocalClickShare_event.Add(this, &LunchBoxColorButton::OnButtonClicked);
}

void LunchBoxColorButton::OnDisable() {
  if (ChooseButton* choose = chooseButton.Get()) {
    choose->LocalClickShare_event.Remove(this, &LunchBoxColorButton::OnButtonClicked);
  }
}

void LunchBoxColorButton::Start() { lunchBoxColorSelecter_ref = GetComponentInParent<LunchBoxColorSelecter>(); }

void LunchBoxColorButton::OnButtonClicked() {
  // A default tile chooses itself at its own start, which may come before this one's.
  if (!lunchBoxColorSelecter_ref) lunchBoxColorSelecter_ref = GetComponentInParent<LunchBoxColorSelecter>();
  if (LunchBoxColorSelecter* selecter = lunchBoxColorSelecter_ref.Get()) selecter->Select(colorCode);
  engine::Log::Debug("Clicked");
}

}  // namespace game
