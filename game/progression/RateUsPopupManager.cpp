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

}  // namespace

// Like every pop-up, the two hold the game while they are up, so nothing behind them takes a
// touch meant for them. The prompt holds it from the moment it is asked for: a play pressed
// during its short delay would have it come up over a box already opening.
void RateUsPopupManager::Hold(bool held) {
  if (held == holding_) return;
  holding_ = held;
  GameManager::Instance()->ChangeHaltState(held ? GameHaltState::HaltTheGame : GameHaltState::UnHaltTheGame);
}

namespace {
}  // namespace

void RateUsPopupManager::ChangeState(RateusPopupManagerState state) {
  if (State_ != state) State_ = state;
}

void RateUsPopupManager::ShowRateusPopup() {
  ChangeState(RateusPopupManagerState::Showing);
  Hold(true);
  StartCoroutine(ShowPromptLater(++promptRequests_));
}

engine::Routine RateUsPopupManager::ShowPromptLater(int request) {
  co_await engine::Seconds(kPromptDelay);
  // Closed (or asked for again) meanwhile.
  if (request != promptRequests_) co_return;
  SetActiveIfAny(canvas_Gobj, true);
}

void RateUsPopupManager::RateUs_Button() {
  SimpleSaveSystem::Instance()->Save_RateUsShown();
  HidePrompt();
  channel::CoreManager::OpenAppStorePage();
}

void RateUsPopupManager::RateUsClose_Button() { HidePrompt(); }

void RateUsPopupManager::HidePrompt() {
  ++promptRequests_;
  SetActiveIfAny(canvas_Gobj, false);
  Hold(false);
  ChangeState(RateusPopupManagerState::Closed);
}

void RateUsPopupManager::ShowRateusReward() {
  rewardClaimed_ = false;
  if (claim_Button) claim_Button->SetInteractable(true);
  Hold(true);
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
  Hold(false);
  ChangeState(RateusPopupManagerState::Closed);
}

}  // namespace game
