/*
 * Shows the current coin total on enable, then hands over to the loading state after the next
 * button is clicked. The click starts the coin feedback and a routine that announces the click and
 * changes state two seconds later.
 */
#include "game/ui/WinScreenUI.h"

#include "engine/facilities/Feedback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/CoinManager.h"

#include <fmt/format.h>

namespace game {

void WinScreenUI::OnEnable() {
  if (m_Next_Button) m_Next_Button->SetInteractable(true);
  s_WinScreenEnabled_event.Invoke();
  if (m_FinalCoins_Text) m_FinalCoins_Text->SetText(fmt::format("+{}", CoinManager::Instance()->CurrentCoins()));
}

void WinScreenUI::OnDisable() { MoveCoinsToStart(false); }

void WinScreenUI::MoveCoinsToStart(bool activate) {
  if (!collectiongCoinRePos_Image) return;
  const engine::Vector3 start = collectiongCoinRePos_Image->GetTransform()->GetPosition();
  // Unset entries are skipped. With activate false the coins are only moved; their active flag
  // stays as it was.
  for (const engine::Ref<engine::Image>& coin : collectingCoins_Images) {
    if (!coin) continue;
    coin->GetTransform()->SetPosition(start);
    if (activate) coin->GetGameObject()->SetActive(true);
  }
}

void WinScreenUI::NextButtonClicked() {
  MoveCoinsToStart(true);
  // Disabled until the next OnEnable, so a second click cannot start a second DelayNext.
  if (m_Next_Button) m_Next_Button->SetInteractable(false);
  StartCoroutine(DelayNext());
  if (coinsUpdated_FB) coinsUpdated_FB->Play();
}

engine::Routine WinScreenUI::DelayNext() {
  co_await engine::Seconds(2.0f);
  s_NextButtonClicked_event.Invoke();
  GameManager::Instance()->ChangeGameState(GameState::Loading, 1.0f);
}

}  // namespace game
