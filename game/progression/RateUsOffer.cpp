/*
 * Turns game-state changes into a delayed prompt. DayCompleted arms it, and a later NewDayLoaded
 * starts one coroutine that waits for a free start screen and then calls RateUsPopupManager.
 * offered_ carries the prompt's origin to OnRated, which uses it up.
 */
#include "game/progression/RateUsOffer.h"

#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/RateUsPopupManager.h"

namespace game {

void RateUsOffer::OnEnable() { GameManager::s_OnStateChanged_event.Add(this, &RateUsOffer::OnGameState); }

void RateUsOffer::OnDisable() {
  GameManager::s_OnStateChanged_event.Remove(this, &RateUsOffer::OnGameState);
  // Left set after an unfinished wait, this would block later offers.
  offering_ = false;
}

void RateUsOffer::OnGameState(GameState state) {
  if (state == GameState::DayCompleted) dayCompleted_ = true;
  if (state != GameState::NewDayLoaded || offering_ || !dayCompleted_) return;
  // The manager's own methods go from none to Showing and Closed, not back, so any earlier prompt
  // ends the automatic offers.
  if (RateUsPopupManager::Instance()->State() != RateusPopupManagerState::none) return;
  if (SimpleSaveSystem::Instance()->Get_IsRateUsShown()) return;
  offering_ = true;
  StartCoroutine(OfferWhenStartScreenIsFree());
}

bool RateUsOffer::StartScreenIsFree() const {
  return startScreen && startScreen->ActiveInHierarchy() && !GameManager::Instance()->IsHalted();
}

engine::Routine RateUsOffer::OfferWhenStartScreenIsFree() {
  co_await engine::Seconds(kSettleSeconds);
  co_await engine::Until([this] { return StartScreenIsFree(); });
  offering_ = false;
  // The player may have found the button meanwhile.
  RateUsPopupManager* manager = RateUsPopupManager::Instance();
  if (manager->State() != RateusPopupManagerState::none || SimpleSaveSystem::Instance()->Get_IsRateUsShown()) co_return;
  offered_ = true;
  manager->ShowRateusPopup();
}

void RateUsOffer::OpenFromStartScreen() {
  // An offer closed without rating leaves this true; clearing it keeps that old offer from paying
  // for this prompt.
  offered_ = false;
  RateUsPopupManager::Instance()->ShowRateusPopup();
}

void RateUsOffer::OnRated() {
  if (!offered_) return;
  offered_ = false;
  RateUsPopupManager::Instance()->ShowRateusReward();
}

}  // namespace game
