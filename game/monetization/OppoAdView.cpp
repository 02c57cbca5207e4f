#include "game/monetization/OppoAdView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/monetization/ZorvAdsManager.h"

#include <fmt/format.h>

namespace game {

void OppoAdView::OnEnable() {
  if (okBtn) okBtn->onClick.Add(this, &OppoAdView::OnOkClick);
  if (cancelBtn) cancelBtn->onClick.Add(this, &OppoAdView::OnCancelClick);
}

void OppoAdView::OnDisable() {
  if (okBtn) okBtn->onClick.Remove(this, &OppoAdView::OnOkClick);
  if (cancelBtn) cancelBtn->onClick.Remove(this, &OppoAdView::OnCancelClick);
}

void OppoAdView::Show(bool isUndo, const std::string& place, std::function<void()> onConfirmed, bool showAd) {
  GameManager::Instance()->ChangeHaltState(GameHaltState::HaltTheGame);
  action = std::move(onConfirmed);
  if (titleText) titleText->SetText(fmt::format("确定{}吗?", isUndo ? kUndoWord : kResetWord));
  GetGameObject()->SetActive(true);
  // The ad waits on this dialog: a dialog answered within the second shows none.
  if (showAd) StartCoroutine(ShowAdLater(place));
}

engine::Routine OppoAdView::ShowAdLater(std::string place) {
  co_await engine::Seconds(kAdDelay);
  ZorvAdsManager::showInterstitial(place);
}

void OppoAdView::Hide() {
  GameManager::Instance()->ChangeHaltState(GameHaltState::UnHaltTheGame);
  GetGameObject()->SetActive(false);
}

void OppoAdView::OnOkClick() {
  // Taken before hiding, so that an action which opens the dialog again keeps its own.
  std::function<void()> confirmed = std::move(action);
  action = nullptr;
  Hide();
  if (confirmed) confirmed();
}

}  // namespace game
