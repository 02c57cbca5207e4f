#include "game/ui/CongratsContinueButton.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/monetization/VoskGameManager.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

// The panel comes back for every box, so the click is bound while it is up rather than once.
void CongratsContinueButton::OnEnable() {
  ZorvAdsManager::showOriginAds(nullptr, kMessagePlacement);
  if (continueButton) continueButton->onClick.Add(this, &CongratsContinueButton::OnContinueButtonClicked);
}

void CongratsContinueButton::OnDisable() {
  ZorvAdsManager::hideOriginAds(kMessagePlacement);
  if (continueButton) continueButton->onClick.Remove(this, &CongratsContinueButton::OnContinueButtonClicked);
}

void CongratsContinueButton::OnContinueButtonClicked() {
  // Like every button that moves a flow on, it waits while a pop-up or an ad holds the game.
  if (GameManager::Instance()->IsHalted()) return;
  if (VoskGameManager* panels = VoskGameManager::instance.Get()) panels->congratsWaiting = false;
  if (engine::Transform* parent = GetTransform()->GetParent()) parent->GetGameObject()->SetActive(false);
}

}  // namespace game
