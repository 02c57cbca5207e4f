#include "game/ui/FailScreenUI.h"

#include "engine/ui/Button.h"

namespace game {

void FailScreenUI::OnEnable() {
  if (m_Continue_Button) m_Continue_Button->SetInteractable(true);
}

void FailScreenUI::ContinueButtonClicked() {
  s_ContinueButtonClick_Event.Invoke();
  if (m_Continue_Button) m_Continue_Button->SetInteractable(false);
}

}  // namespace game
