/*
 * Enabling the screen writes the current score and re-arms the button; a tap raises the static
 * event and then disarms the button, because UIManager hides the panels only a second later.
 */
#include "game/ui/FailScreenUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/placement/ScoreManager.h"

namespace game {

void FailScreenUI::OnEnable() {
  if (m_Continue_Button) m_Continue_Button->SetInteractable(true);
  if (m_FinalScore_Text) m_FinalScore_Text->SetText(std::to_string(ScoreManager::Instance()->CurrentScore()));
}

void FailScreenUI::ContinueButtonClicked() {
  s_ContinueButtonClick_Event.Invoke();
  if (m_Continue_Button) m_Continue_Button->SetInteractable(false);
}

}  // namespace game
