#include "game/progression/CoinScreenUI.h"

#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/CoinManager.h"
#include "game/ui/CelebrationScreenUI.h"

namespace game {

void CoinScreenUI::OnEnable() {
  UpdateCoins_Text();
  CoinManager::s_CoinsAnimDone_event.Add(this, &CoinScreenUI::UpdateCoins_Text);
  CelebrationScreenUI::s_CoinsAnimDone_event.Add(this, &CoinScreenUI::UpdateCoins_Text);
  SimpleSaveSystem::s_CoinsUpdated_event.Add(this, &CoinScreenUI::UpdateCoins_Text);
}

void CoinScreenUI::OnDisable() {
  CoinManager::s_CoinsAnimDone_event.Remove(this, &CoinScreenUI::UpdateCoins_Text);
  CelebrationScreenUI::s_CoinsAnimDone_event.Remove(this, &CoinScreenUI::UpdateCoins_Text);
  SimpleSaveSystem::s_CoinsUpdated_event.Remove(this, &CoinScreenUI::UpdateCoins_Text);
}

void CoinScreenUI::UpdateCoins_Text() {
  if (coins_Text) coins_Text->SetText(std::to_string(SimpleSaveSystem::Instance()->GetSavedCoins()));
}

}  // namespace game
