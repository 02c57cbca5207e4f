/*
 * Opens and closes a native ad over a screen rectangle. The current item, the showing flag and the
 * pop-up count are static, so all instances share one ad state.
 */
#include "game/monetization/OriginAdsRect.h"

#include "channel/ADManager.h"
#include "game/monetization/ZorvAdsManager.h"

#include <algorithm>

namespace game {

void OriginAdsRect::Start() {
  if (!rectTrans) rectTrans = GetComponent<engine::RectTransform>();
}

void OriginAdsRect::ShowAds(const std::string& place) {
  if (!realTrans) return;
  currentOriginItem = this;
  channel::ADManager::OpenYsAd(realTrans->GetScreenRect(), place);
  isShowing = true;
}

void OriginAdsRect::CloseAds(const std::string& place) {
  // Unlike Hide, this forgets the current item, so later pop-ups have nothing to hide or redraw.
  currentOriginItem = nullptr;
  channel::ADManager::CloseAd(place);
  isShowing = false;
}

void OriginAdsRect::Hide(const std::string& place) {
  isShowing = false;
  channel::ADManager::CloseAd(place);
}

void OriginAdsRect::CheckShow(const std::string& place) {
  if (!isShowing) ShowAds(place);
}

void OriginAdsRect::HideCurrentOrigin() {
  OriginAdsRect* current = currentOriginItem.Get();
  if (!current) return;
  ++popWindowsNum;
  current->Hide(ZorvAdsManager::load_msg);
}

void OriginAdsRect::ShowCurrentOrigin() {
  OriginAdsRect* current = currentOriginItem.Get();
  if (!current) return;
  // Never below 0: an unmatched show must not leave the next cover unable to keep it hidden.
  popWindowsNum = std::max(0, popWindowsNum - 1);
  // With two pop-ups open the count is 2: closing one leaves 1 and the ad stays hidden, closing
  // the other gives 0 and draws it again.
  if (popWindowsNum == 0) current->CheckShow(ZorvAdsManager::load_msg);
}

}  // namespace game
