/*
 * Carries a payout from pending coins to saved balance. After a delay one coroutine raises the
 * overlay, restarts the coin images and banks the amount; a second one later reports the animation
 * done and hides the overlay. Banking doesn't clear the pending amount here: a level load or the
 * mini level's return to waiting for input does. state_ follows the run, and other screens read it
 * to tell whether a payout is under way.
 */
#include "game/progression/CoinManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/MiniLevel.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/FlyingCoins.h"

namespace game {

void CoinManager::OnEnable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &CoinManager::ResetCoins);
  MiniLevel::s_OnStateChanged_event.Add(this, &CoinManager::OnMiniLvlStateChanged);
}

void CoinManager::OnDisable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &CoinManager::ResetCoins);
  MiniLevel::s_OnStateChanged_event.Remove(this, &CoinManager::OnMiniLvlStateChanged);
}

void CoinManager::ShowCurrentCoinsUI_Animate(float startDelay, std::function<void()> bankedWith) {
  StartCoroutine(CollectCoinsAnimate_Enable(startDelay, std::move(bankedWith)));
}

void CoinManager::SetOverlayActive(bool active) {
  if (Canvas) Canvas->GetGameObject()->SetActive(active);
}

void CoinManager::CollectCoinsAnimate_RePos() {
  if (!collectiongCoinRePos_Image) return;
  const engine::Vector3 start = collectiongCoinRePos_Image->GetTransform()->GetPosition();
  for (const engine::Ref<engine::Image>& coin : collectingCoins_Images) {
    if (coin) coin->GetTransform()->SetPosition(start);
  }
}

bool CoinManager::Flies(const FlyingCoins& flight) const { return IsOneOf(flight, collectingCoins_Images); }

void CoinManager::BankPendingCoins(const std::function<void()>& bankedWith) {
  // State and event come before the save because the coin counter takes the balance it finds at
  // the event as its starting point. With 100 saved and 30 pending it counts from 100 to 130;
  // saving first would make it start at 130.
  state_ = CoinManagerState::CoinsAdding;
  s_CoinManagerState_event.Invoke(state_);
  // Lives until the function returns, so it spans both SaveCoins and whatever the callback writes.
  engine::PlayerPrefs::Batch payout;
  SimpleSaveSystem::Instance()->SaveCoins();
  if (bankedWith) bankedWith();
}

engine::Routine CoinManager::CollectCoinsAnimate_Enable(float delay, std::function<void()> bankedWith) {
  co_await engine::Seconds(delay);
  SetOverlayActive(true);
  // Read after the delay, so coins added during the wait are shown and banked too.
  if (rewardedCoins_Text) rewardedCoins_Text->SetText(std::to_string(currentCoins));
  const engine::Vector3 start = collectiongCoinRePos_Image ? collectiongCoinRePos_Image->GetTransform()->GetPosition()
                                                           : engine::Vector3(0.0f);
  for (const engine::Ref<engine::Image>& coin : collectingCoins_Images) {
    if (!coin) continue;
    // Each coin plays its own fly-in when it becomes active; one still up from the last payout
    // is switched off first so that it flies again, from the start point.
    coin->GetGameObject()->SetActive(false);
    if (collectiongCoinRePos_Image) coin->GetTransform()->SetPosition(start);
    coin->GetGameObject()->SetActive(true);
  }
  BankPendingCoins(bankedWith);
  StartCoroutine(DelayCoinAnimDoneEvent());
}

engine::Routine CoinManager::DelayCoinAnimDoneEvent() {
  co_await engine::Seconds(kCoinsAnimDoneDelay);
  // Listeners run while the state is still CoinsAdding and the overlay is still up; Done follows
  // only after they return.
  s_CoinsAnimDone_event.Invoke();
  state_ = CoinManagerState::Done;
  SetOverlayActive(false);
}

void CoinManager::OnMiniLvlStateChanged(MiniLevelState state, MiniLevelType) {
  if (state != MiniLevelState::WaitingForInput) return;
  // The next round starts with nothing pending, its coin images back at the start point and the
  // state at none.
  ResetCoins();
  CollectCoinsAnimate_RePos();
  state_ = CoinManagerState::none;
}

}  // namespace game
