/*
 * Canvas and text switch together through one helper, and either may be unset; continuing asks the
 * box for Open before hiding both.
 */
#include "game/lunchbox/PopperBox.h"

#include "game/lunchbox/LunchBox.h"

namespace game {

void PopperBox::OnEnable() { SetPromptActive(true); }

void PopperBox::PopperContinueButton() {
  if (lunchBox) lunchBox->ChangeState(LunchBoxState::Open, 0.0f);
  SetPromptActive(false);
}

void PopperBox::SetPromptActive(bool active) {
  if (promptCanvas) promptCanvas->SetActive(active);
  if (promptText) promptText->SetActive(active);
}

}  // namespace game
