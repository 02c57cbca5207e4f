/*
 * Show and Close are a pair guarded by the static IsShowing, so a repeated call does nothing. What
 * Show hides, requests or stops, Close reverses, and the exit button goes through Close as well
 * before it quits.
 */
#include "game/monetization/ExitView.h"

#include "channel/ToolManager.h"
#include "engine/time/Time.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/monetization/ZorvPushItem.h"

namespace game {

void ExitView::OnEnable() {
  if (exitBtn) exitBtn->onClick.Add(this, &ExitView::OnExitClick);
  if (cancelBtn) cancelBtn->onClick.Add(this, &ExitView::Close);
  if (closeBtn) closeBtn->onClick.Add(this, &ExitView::Close);
}

void ExitView::OnDisable() {
  if (exitBtn) exitBtn->onClick.Remove(this, &ExitView::OnExitClick);
  if (cancelBtn) cancelBtn->onClick.Remove(this, &ExitView::Close);
  if (closeBtn) closeBtn->onClick.Remove(this, &ExitView::Close);
}

void ExitView::Show() {
  if (IsShowing) return;
  IsShowing = true;
  GetGameObject()->SetActive(true);
  ZorvAdsManager::showInterstitial(ZorvAdsManager::exit_game);
  ZorvPushItem::HideCurrentZorvPushItem();
  ZorvAdsManager::showOriginAds(nullptr, ZorvAdsManager::load_msg);
  // Must be read before the next line stops time, or it would be true every time and Close would
  // never restart the game. Opened at scale 1 it is false and Close sets 1; opened at 0 it is true
  // and Close leaves 0.
  isStopGame = engine::Time::TimeScale() == 0.0f;
  engine::Time::SetTimeScale(0.0f);
}

void ExitView::Close() {
  // A second close would uncover the push item once more than the dialog covered it.
  if (!IsShowing) return;
  IsShowing = false;
  GetGameObject()->SetActive(false);
  ZorvPushItem::ShowCurrentZorvPushItem();
  ZorvAdsManager::hideOriginAds(ZorvAdsManager::load_msg);
  if (!isStopGame) engine::Time::SetTimeScale(1.0f);
}

void ExitView::OnExitClick() {
  // Closing first releases the time stop and the IsShowing flag, so neither stays behind if the
  // game runs on for a while.
  Close();
  channel::ToolManager::ApplicationExit();
}

}  // namespace game
