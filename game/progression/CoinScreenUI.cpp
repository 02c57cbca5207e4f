#include "game/progression/CoinScreenUI.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Text.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/CoinManager.h"
#include "game/progression/FlyingCoins.h"
#include "game/ui/CelebrationScreenUI.h"

namespace game {

void CoinScreenUI::OnEnable() {
  UpdateCoins_Text();
  // Shown while a payout is flying in: it is banked already, so count up from what it added to.
  if (CoinManager* coins = CoinManager::InstanceIfAny(); coins && coins->State() == CoinManagerState::CoinsAdding) {
    countTo_ = SimpleSaveSystem::Instance()->GetSavedCoins();
    countFrom_ = std::max(0, countTo_ - coins->CurrentCoins());
    counting_ = true;
    if (coins_Text) coins_Text->SetText(std::to_string(countFrom_));
  }
  CoinManager::s_CoinsAnimDone_event.Add(this, &CoinScreenUI::UpdateCoins_Text);
  CelebrationScreenUI::s_CoinsAnimDone_event.Add(this, &CoinScreenUI::UpdateCoins_Text);
  SimpleSaveSystem::s_CoinsUpdated_event.Add(this, &CoinScreenUI::UpdateCoins_Text);
  CoinManager::s_CoinManagerState_event.Add(this, &CoinScreenUI::OnCoinManagerState);
  FlyingCoins::s_CoinLanded_event.Add(this, &CoinScreenUI::OnCoinLanded);
}

void CoinScreenUI::OnDisable() {
  CoinManager::s_CoinsAnimDone_event.Remove(this, &CoinScreenUI::UpdateCoins_Text);
  CelebrationScreenUI::s_CoinsAnimDone_event.Remove(this, &CoinScreenUI::UpdateCoins_Text);
  SimpleSaveSystem::s_CoinsUpdated_event.Remove(this, &CoinScreenUI::UpdateCoins_Text);
  CoinManager::s_CoinManagerState_event.Remove(this, &CoinScreenUI::OnCoinManagerState);
  FlyingCoins::s_CoinLanded_event.Remove(this, &CoinScreenUI::OnCoinLanded);
}

void CoinScreenUI::UpdateCoins_Text() {
  counting_ = false;
  if (coins_Text) coins_Text->SetText(std::to_string(SimpleSaveSystem::Instance()->GetSavedCoins()));
}

// The payout starts adding just before it is banked: the balance shown is still the old one.
void CoinScreenUI::OnCoinManagerState(CoinManagerState state) {
  if (state != CoinManagerState::CoinsAdding) return;
  countFrom_ = SimpleSaveSystem::Instance()->GetSavedCoins();
  // The save caps the balance rather than wrap; so does the count.
  countTo_ = static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(),
                                                  static_cast<long long>(countFrom_) + CoinManager::Instance()->CurrentCoins()));
  counting_ = true;
}

void CoinScreenUI::OnCoinLanded(const FlyingCoins* flight, int landed, int total) {
  CoinManager* coins = CoinManager::InstanceIfAny();
  if (!counting_ || !coins || total <= 0) return;
  // The payout's coins fly from the celebration, or from the coin overlay where there is none.
  const auto* celebration = engine::FindObjectOfType<CelebrationScreenUI>();
  if (!coins->Flies(*flight) && !(celebration && IsOneOf(*flight, celebration->collectingCoins_Images))) return;
  // Never past the saved balance, whatever was banked meanwhile.
  const long long climbed = countFrom_ + static_cast<long long>(countTo_ - countFrom_) * landed / total;
  const int shown = static_cast<int>(std::min<long long>(climbed, SimpleSaveSystem::Instance()->GetSavedCoins()));
  if (coins_Text) coins_Text->SetText(std::to_string(shown));
}

}  // namespace game
