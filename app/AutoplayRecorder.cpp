/*
 * Keeps the record of a run by listening to the game's events and never acting on the game. A
 * level that starts waiting for input opens a box record, food and coin events fill it, and
 * completion times it, prints it and adds it to the list. Daily rewards are read from the saved
 * preferences every update instead. Nearly every event also renews the time of last progress.
 */
#include "app/AutoplayRecorder.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxSetting.h"
#include "game/placement/FoodItemSet.h"
#include "game/progression/CoinManager.h"
#include "game/progression/DailyRewardSystem.h"

#include <cstdio>

namespace app {

void AutoplayRecorder::OnEnable() {
  game::MiniLevel::s_OnStateChanged_event.Add(this, &AutoplayRecorder::OnMiniLevelState);
  game::LunchBox::s_OnStateChanged_event.Add(this, &AutoplayRecorder::OnLunchBoxState);
  game::LunchBox::s_FoodItemAdded_event.Add(this, &AutoplayRecorder::OnFoodAdded);
  game::LunchBox::s_FoodItemRemoved_event.Add(this, &AutoplayRecorder::OnFoodRemoved);
  game::LunchBox::s_AllFoodItemsRemoved_event.Add(this, &AutoplayRecorder::OnAllFoodsRemoved);
  game::CoinManager::s_CoinManagerState_event.Add(this, &AutoplayRecorder::OnCoinManagerState);
  game::GameManager::s_OnStateChanged_event.Add(this, &AutoplayRecorder::OnGameState);
  game::FoodItemSet::s_FoodItemSet_Selected_event.Add(this, &AutoplayRecorder::NoteProgress);
  // Coins already pending at this point are the baseline and do not count as a claim.
  lastPendingRewardCoins_ = engine::PlayerPrefs::GetInt(game::DailyRewardSystem::s_DailyRewardPendingCoins_Key, 0);
  lastProgress_ = engine::Time::Now();
}

// Mirrors OnEnable: a handler added there needs its removal here, or the static event would keep
// calling this object.
void AutoplayRecorder::OnDisable() {
  game::MiniLevel::s_OnStateChanged_event.Remove(this, &AutoplayRecorder::OnMiniLevelState);
  game::LunchBox::s_OnStateChanged_event.Remove(this, &AutoplayRecorder::OnLunchBoxState);
  game::LunchBox::s_FoodItemAdded_event.Remove(this, &AutoplayRecorder::OnFoodAdded);
  game::LunchBox::s_FoodItemRemoved_event.Remove(this, &AutoplayRecorder::OnFoodRemoved);
  game::LunchBox::s_AllFoodItemsRemoved_event.Remove(this, &AutoplayRecorder::OnAllFoodsRemoved);
  game::CoinManager::s_CoinManagerState_event.Remove(this, &AutoplayRecorder::OnCoinManagerState);
  game::GameManager::s_OnStateChanged_event.Remove(this, &AutoplayRecorder::OnGameState);
  game::FoodItemSet::s_FoodItemSet_Selected_event.Remove(this, &AutoplayRecorder::NoteProgress);
}

void AutoplayRecorder::Update() {
  // Daily-reward coins are booked as pending when claimed and paid a moment later; a rise of the
  // pending amount is one claim.
  const int pending = engine::PlayerPrefs::GetInt(game::DailyRewardSystem::s_DailyRewardPendingCoins_Key, 0);
  // A rise from 20 to 50 books 30 coins. The fall back to 0 on payment books nothing.
  if (pending > lastPendingRewardCoins_) {
    dailyRewardCoins_ += pending - lastPendingRewardCoins_;
    std::printf("daily reward: +%d coins\n", pending - lastPendingRewardCoins_);
    NoteProgress();
  }
  // Stored after a fall too, so the next claim is measured from the lower amount and counted in
  // full.
  lastPendingRewardCoins_ = pending;
}

// Sums the daily rewards and the finished boxes; coins of the box in progress join once it is
// completed.
int AutoplayRecorder::CoinsPaid() const {
  int coins = dailyRewardCoins_;
  for (const BoxRecord& box : boxes_) coins += box.coins;
  return coins;
}

// A box without a setting leaves the three flags as they were in the record.
void AutoplayRecorder::NoteBoxKind(const game::LunchBox& box, BoxRecord& record) {
  if (const auto* setting = box.GetComponent<game::LunchBoxSetting>()) {
    record.stacked = setting->IsStackedBox;
    record.popper = setting->IsPopperBox;
    record.toppings = setting->HasToppings;
  }
}

int AutoplayRecorder::SpecialLevelsPlayed() const {
  int played = 0;
  for (const BoxRecord& box : boxes_) played += box.type == game::MiniLevelType::SpecialLevel ? 1 : 0;
  return played;
}

// Serves both as an event handler and as the call for touches that had an effect.
void AutoplayRecorder::NoteProgress() { lastProgress_ = engine::Time::Now(); }

void AutoplayRecorder::OnMiniLevelState(game::MiniLevelState state, game::MiniLevelType) {
  NoteProgress();
  if (state == game::MiniLevelState::WaitingForInput) {
    // Starting from an empty record drops whatever was counted before the level was ready, and
    // also an earlier start that never reached completion.
    current_ = BoxRecord{};
    // The 1 stands in when nothing has been saved yet.
    current_.day = engine::PlayerPrefs::GetInt(game::SimpleSaveSystem::s_DayNum_Key, 1);
    current_.scene = engine::PlayerPrefs::GetInt(game::SimpleSaveSystem::s_SceneIndex_Key, 1);
    if (game::LevelManager* manager = engine::FindObjectOfType<game::LevelManager>()) {
      current_.miniLevel = manager->CurrentMiniLvlNum;
      if (const game::MiniLevel* level = manager->CurrentMiniLevel()) {
        current_.optional = level->isRvOnlyPlayed;
        current_.type = level->LevelType();
        if (const game::LunchBox* box = level->LunchBox.Get()) NoteBoxKind(*box, current_);
      }
    }
    // Game time, so the length of a box is measured in the game's seconds and not in those of the
    // wall clock.
    boxStartedAt_ = engine::Time::Now();
    inBox_ = true;
  } else if (state == game::MiniLevelState::Completed && inBox_) {
    current_.seconds = engine::Time::Now() - boxStartedAt_;
    boxes_.push_back(current_);
    PrintBox(current_);
    // Closes the record, so a second completion without a new start adds no duplicate and later
    // coins are not credited to this box.
    inBox_ = false;
  }
}

void AutoplayRecorder::OnLunchBoxState(game::LunchBoxState) { NoteProgress(); }

void AutoplayRecorder::OnFoodAdded(game::FoodItem*) {
  ++current_.foods;
  NoteProgress();
}

void AutoplayRecorder::OnFoodRemoved(game::FoodItem*) {
  // Stops at zero, as a removed food may have been added before this record began.
  if (current_.foods > 0) --current_.foods;
  NoteProgress();
}

void AutoplayRecorder::OnAllFoodsRemoved() {
  current_.foods = 0;
  NoteProgress();
}

void AutoplayRecorder::OnCoinManagerState(game::CoinManagerState state) {
  NoteProgress();
  // The payout is banked into the save as the counter starts adding.
  if (state != game::CoinManagerState::CoinsAdding || !inBox_) return;
  // Added rather than set, so several payouts within one box sum up.
  if (const game::CoinManager* coins = game::CoinManager::InstanceIfAny()) current_.coins += coins->CurrentCoins();
}

// Completed days and newly loaded days are counted apart, since each has its own state.
void AutoplayRecorder::OnGameState(game::GameState state) {
  NoteProgress();
  lastGameState_ = state;
  if (state == game::GameState::DayCompleted) ++daysCompleted_;
  if (state == game::GameState::NewDayLoaded) ++newDaysLoaded_;
}

void AutoplayRecorder::PrintBox(const BoxRecord& box) const {
  std::printf("box  day %d  scene %d  mini level %d%s  foods %d  coins %d  %.1f s%s\n", box.day, box.scene,
              box.miniLevel, box.optional ? " (optional)" : "", box.foods, box.coins, box.seconds,
              box.type == game::MiniLevelType::SpecialLevel ? "  special" : "");
  // Flushed at once so the line shows up while the run goes on, even when the output is piped.
  std::fflush(stdout);
}

}  // namespace app
