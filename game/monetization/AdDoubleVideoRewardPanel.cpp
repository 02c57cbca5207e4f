/*
 * Show and Hide form a pair: one opens the panel, requests the native ad and hides the push item,
 * the other reverses all three. The object's active flag guards both, which keeps the pair
 * balanced.
 */
#include "game/monetization/AdDoubleVideoRewardPanel.h"

#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/monetization/ZorvPushItem.h"

namespace game {

void AdDoubleVideoRewardPanel::OnEnable() {
  if (OKBtn) OKBtn->onClick.Add(this, &AdDoubleVideoRewardPanel::OnOKClick);
}

void AdDoubleVideoRewardPanel::OnDisable() {
  if (OKBtn) OKBtn->onClick.Remove(this, &AdDoubleVideoRewardPanel::OnOKClick);
}

void AdDoubleVideoRewardPanel::Show() {
  // Shown twice, it would cover the push item twice and never uncover it.
  if (GetGameObject()->ActiveSelf()) return;
  GetGameObject()->SetActive(true);
  ZorvAdsManager::showOriginAds(nullptr, ZorvAdsManager::load_msg);
  ZorvPushItem::HideCurrentZorvPushItem();
}

void AdDoubleVideoRewardPanel::Hide() {
  if (!GetGameObject()->ActiveSelf()) return;
  GetGameObject()->SetActive(false);
  ZorvAdsManager::hideOriginAds(ZorvAdsManager::load_msg);
  ZorvPushItem::ShowCurrentZorvPushItem();
}

void AdDoubleVideoRewardPanel::OnOKClick() {
  SimpleSaveSystem::Instance()->AddCoins(kBonusCoins);
  // Hiding deactivates the panel, which through OnDisable also unhooks this handler.
  Hide();
}

}  // namespace game
