#include "game/progression/RateUsPopupManager.h"

#include "channel/CoreManager.h"
#include "engine/facilities/Feedback.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"

namespace game {

namespace {
void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Like every pop-up, the two hold the game while they are up, so nothing behind them takes a
// touch meant for them.
void Halt(bool halted) {
  GameManager::Instance()->ChangeHaltState(halted ? GameHaltState::HaltTheGame : GameHaltState::UnHaltTheGame);
}
}  // namespace

void RateUsPopupManager::ChangeState(RateusPopupManagerState state) {
  if (State_ != state) State_ = state;
}

void RateUsPopupManager::ShowRateusPopup() {
  ChangeState(RateusPopupManagerState::Showing);
  StartCoroutine(ShowPromptLater());
}

engine::Routine RateUsPopupManager::ShowPromptLater() {
  co_await engine::Seconds(kPromptDelay);
  SetActiveIfAny(canvas_Gobj, true);
  Halt(true);
}

void RateUsPopupManager::RateUs_Button() {
  SimpleSaveSystem::Instance()->Save_RateUsShown();
  HidePrompt();
  channel::CoreManager::OpenAppStorePage();
}

void RateUsPopupManager::RateUsClose_Button() { HidePrompt(); }

void RateUsPopupManager::HidePrompt() {
  const bool wasShown = canvas_Gobj && canvas_Gobj->ActiveSelf();
  SetActiveIfAny(canvas_Gobj, false);
  if (wasShown) Halt(false);
  ChangeState(RateusPopupManagerState::Closed);
}

void RateUsPopupManager::ShowRateusReward() {
  rewardClaimed_ = false;
  if (claim_Button) claim_Button->SetInteractable(true);
  if (!rewardCanvas_Gobj || !rewardCanvas_Gobj->ActiveSelf()) Halt(true);
  SetActiveIfAny(rewardCanvas_Gobj, true);
  ChangeState(RateusPopupManagerState::Showing);
}

void RateUsPopupManager::ClaimReward_Button() {
  if (rewardClaimed_) return;
  rewardClaimed_ = true;
  if (claim_FB) claim_FB->Play();
  if (claim_Button) claim_Button->SetInteractable(false);
  SimpleSaveSystem::Instance()->AddCoins(kRewardCoins);
  StartCoroutine(CloseRewardLater());
}

engine::Routine RateUsPopupManager::CloseRewardLater() {
  co_await engine::Seconds(kRewardCloseDelay);
  SetActiveIfAny(rewardCanvas_Gobj, false);
  Halt(false);
  ChangeState(RateusPopupManagerState::Closed);
}

}  // namespace game
