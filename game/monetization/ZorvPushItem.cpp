/*
 * Draws and removes the push video ad and tracks which item is current, in state shared by all
 * items. Hide keeps the item current so that it can be drawn again, while Close gives that role
 * up.
 */
#include "game/monetization/ZorvPushItem.h"

#include "channel/ADManager.h"
#include "game/monetization/ZorvAdsManager.h"

#include <algorithm>

namespace game {

void ZorvPushItem::Draw() {
  engine::RectTransform* rect = content ? content.Get() : GetComponent<engine::RectTransform>();
  if (rect) channel::ADManager::OpenYsAdWhenReady(rect->GetScreenRect(), ZorvAdsManager::mini_video);
}

void ZorvPushItem::Show() {
  if (isShowing) return;
  isShowing = true;
  currentZorvPushItem = this;
  Draw();
}

void ZorvPushItem::Close() {
  isShowing = false;
  currentZorvPushItem = nullptr;
  channel::ADManager::CloseAd(ZorvAdsManager::mini_video);
}

void ZorvPushItem::Hide() {
  isShowing = false;
  channel::ADManager::CloseAd(ZorvAdsManager::mini_video);
}

void ZorvPushItem::CheckShow() {
  if (!isShowing) Draw();
}

void ZorvPushItem::HideCurrentZorvPushItem() {
  ZorvPushItem* current = currentZorvPushItem.Get();
  if (!current) return;
  // Counts the covers: two hides give 2, the first show brings it to 1 and draws nothing, and the
  // second reaches 0 and redraws. Without a current item nothing is counted.
  ++popWindowsNum;
  current->Hide();
}

void ZorvPushItem::ShowCurrentZorvPushItem() {
  ZorvPushItem* current = currentZorvPushItem.Get();
  if (!current) return;
  // Never below 0: an unmatched show must not leave the next cover unable to keep it hidden.
  popWindowsNum = std::max(0, popWindowsNum - 1);
  if (popWindowsNum == 0) current->CheckShow();
}

}  // namespace game
