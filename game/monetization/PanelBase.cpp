/*
 * Shows and hides a panel by changing its canvas group while the game object stays active. Show
 * and Hide record the state in isShowing, switch the group through SetGroup and, if showOriginAds
 * is set, open or close the native ad to match.
 */
#include "game/monetization/PanelBase.h"

#include "game/monetization/ZorvAdsManager.h"

namespace game {

void PanelBase::Show() {
  isShowing = true;
  SetGroup(true);
  if (showOriginAds) ZorvAdsManager::showOriginAds(nullptr, ZorvAdsManager::load_msg);
}

void PanelBase::Hide() {
  isShowing = false;
  SetGroup(false);
  if (showOriginAds) ZorvAdsManager::hideOriginAds(ZorvAdsManager::load_msg);
}

void PanelBase::SetGroup(bool visible) {
  engine::CanvasGroup* group = canvasGroup.Get();
  // Without a canvas group nothing changes on screen, yet isShowing and the ad still follow the
  // call.
  if (!group) return;
  group->SetAlpha(visible ? 1.0f : 0.0f);
  // Alpha alone would leave an invisible panel still taking clicks, so both input flags change
  // with it.
  group->SetInteractable(visible);
  group->SetBlocksRaycasts(visible);
}

}  // namespace game
