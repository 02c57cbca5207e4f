/*
 * Reads and writes the game's progress, coins, unlocks and settings as integers and strings in the
 * preference store, which holds the lasting values. Finishing a day goes through staging fields:
 * the next values are computed from the stored ones, then written together and announced. Coin
 * changes read the balance through one function and, apart from the fixed test amount, go through
 * one clamp. Most other accessors create a missing key with its default on first read.
 */
#include "game/core/SimpleSaveSystem.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/LevelLoadSystem.h"
#include "game/progression/CoinManager.h"

#include <algorithm>
#include <climits>

namespace game {

using engine::PlayerPrefs;

namespace {

// Counters a damaged or very long-lived save brings to the top of the int range stay there.
int OneMore(int counter) { return engine::Mathf::AddSaturated(counter, 1); }

}  // namespace

// Clears the staged values after each level load, so those of one day cannot leak into the next.
void SimpleSaveSystem::OnEnable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &SimpleSaveSystem::ResetAllMemberSavables);
}

void SimpleSaveSystem::OnDisable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &SimpleSaveSystem::ResetAllMemberSavables);
}

void SimpleSaveSystem::Start() { CreateKeySlots(); }

void SimpleSaveSystem::CreateKeySlots() {
  PlayerPrefs::Batch batch;
  for (auto [key, value] : {std::pair{s_GlobalLvlNumber_Key, 1}, {s_DayNum_Key, 1}, {s_SceneIndex_Key, 1},
                            {s_Coins_Key, 0}, {s_MiniLvlNum_Key, 1}}) {
    // Existing values are kept, so running this on every start does not reset a player's progress.
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
  }
}

// Advances the stored level only. With level 7 held and stored, this stores 8 while
// GetCurrentGlobalLvlNum still returns 7 until the hold is released.
void SimpleSaveSystem::SaveGlobalLvlNum() {
  PlayerPrefs::SetInt(s_GlobalLvlNumber_Key, OneMore(PlayerPrefs::GetInt(s_GlobalLvlNumber_Key, 1)));
}

int SimpleSaveSystem::GetCurrentGlobalLvlNum() const {
  return heldGlobalLvlNum_ > 0 ? heldGlobalLvlNum_ : PlayerPrefs::GetInt(s_GlobalLvlNumber_Key, 1);
}

void SimpleSaveSystem::SaveOnDayCompleted() {
  // A process killed in the middle leaves the old day or the new one, never a mix.
  PlayerPrefs::Batch batch;
  // The three staging steps must come before Save, which writes whatever the fields hold. The
  // global level is not advanced here; SaveGlobalLvlNum does that.
  SetDayNumberTobeSaved();
  SetSceneIndexTobeSaved();
  SetCoinsTobeSaved();
  PlayerPrefs::SetInt(s_MiniLvlNum_Key, 1);
  Save();
  PlayerPrefs::SetInt(s_NarrativeProgressBarNum_Key, 1);
}

SimpleSaveSystem::DayPosition SimpleSaveSystem::ReadDayPosition() {
  return {PlayerPrefs::GetInt(s_DayNum_Key, 1), PlayerPrefs::GetInt(s_SceneIndex_Key, 1),
          PlayerPrefs::GetInt(s_MiniLvlNum_Key, 1), PlayerPrefs::GetInt(s_GlobalLvlNumber_Key, 1),
          PlayerPrefs::GetInt(s_NarrativeProgressBarNum_Key, 1)};
}

// Puts back a position taken with ReadDayPosition. Coins are not part of it, so the balance stays
// as it is.
void SimpleSaveSystem::WriteDayPosition(const DayPosition& position) {
  PlayerPrefs::Batch batch;
  PlayerPrefs::SetInt(s_DayNum_Key, position.dayNumber);
  PlayerPrefs::SetInt(s_SceneIndex_Key, position.sceneIndex);
  PlayerPrefs::SetInt(s_MiniLvlNum_Key, position.miniLevelNumber);
  PlayerPrefs::SetInt(s_GlobalLvlNumber_Key, position.globalLevelNumber);
  PlayerPrefs::SetInt(s_NarrativeProgressBarNum_Key, position.progressBarSlot);
}

void SimpleSaveSystem::SetDayNumberTobeSaved() { savable_DayNumber = OneMore(PlayerPrefs::GetInt(s_DayNum_Key, 1)); }

void SimpleSaveSystem::SetSceneIndexTobeSaved() {
  // Day scenes cycle through their build indices; an index that is no day scene starts the cycle over.
  const int scene = PlayerPrefs::GetInt(s_SceneIndex_Key, 1);
  // The last day scene itself wraps too. If day scenes ran from 2 to 5, then 4 would lead to 5,
  // while 5, 9 and 0 would lead to 2.
  const bool wraps = scene < LevelLoadSystem::kFirstDayScene || scene >= LevelLoadSystem::kLastDayScene;
  savable_SceneIndex = wraps ? LevelLoadSystem::kFirstDayScene : scene + 1;
}

void SimpleSaveSystem::SetCoinsTobeSaved() {
  // The last box's payout is already in the balance: its collect animation banked it.
  savable_Coins = GetSavedCoins();
}

// Writes the staging fields unchecked: after ResetAllMemberSavables they are 0, so calling this
// without the staging steps would store day 0, scene 0 and no coins.
void SimpleSaveSystem::Save() {
  PlayerPrefs::SetInt(s_DayNum_Key, savable_DayNumber);
  PlayerPrefs::SetInt(s_SceneIndex_Key, savable_SceneIndex);
  PlayerPrefs::SetInt(s_Coins_Key, savable_Coins);
  PlayerPrefs::Save();
  // Raised after the values are written, so listeners that read the store see the new ones.
  s_SaveSystemUpdated_event.Invoke();
}

void SimpleSaveSystem::ResetAllMemberSavables() {
  savable_DayNumber = savable_SceneIndex = savable_Coins = savable_GlobalLvlNumber = savable_MiniLvlNumber = 0;
  // A day scene replaced in the middle of a box's end leaves nobody to release the hold.
  ReleaseGlobalLvlNum();
}

// Stores the number the day flow has put in MiniLvlNum; this class does not advance it.
void SimpleSaveSystem::QuickSaveMiniLvlNum() {
  PlayerPrefs::SetInt(s_MiniLvlNum_Key, MiniLvlNum);
  engine::Log::Debug("Quick Save MiniLvl");
}

// Clears the store only: the fields of this object, a held level included, keep their values.
void SimpleSaveSystem::DeleteAllSavedData() {
  PlayerPrefs::DeleteAll();
  engine::Log::Debug("Deleted Saved Data");
}

// The negative value is left in the store, so the warning repeats at each read until a balance is
// written.
int SimpleSaveSystem::GetCoins() const {
  const int balance = PlayerPrefs::GetInt(s_Coins_Key, 0);
  if (balance >= 0) return balance;
  engine::Log::Warning("saved \"{}\" is {}, below zero; reading it as 0", s_Coins_Key, balance);
  return 0;
}

void SimpleSaveSystem::StoreBalance(long long balance) {
  // Callers add or subtract in long long, so the sum is exact before it is clamped and narrowed:
  // 2147483640 plus 100 is stored as 2147483647, where int arithmetic would overflow.
  PlayerPrefs::SetInt(s_Coins_Key, static_cast<int>(std::clamp<long long>(balance, 0, INT_MAX)));
}

bool SimpleSaveSystem::HasFunds(int requiredCoins) const {
  const int balance = GetCoins();
  // A balance of 0 never has funds, not even for a price of 0.
  return balance >= requiredCoins && balance != 0;
}

// A negative amount lowers the balance, down to 0 at most. The event follows the write so that
// displays read the new balance.
void SimpleSaveSystem::AddCoins(int amount) {
  StoreBalance(static_cast<long long>(GetCoins()) + amount);
  s_CoinsUpdated_event.Invoke();
}

void SimpleSaveSystem::AddCoins() {
  PlayerPrefs::SetInt(s_Coins_Key, 1000);
  s_CoinsUpdated_event.Invoke();
}

void SimpleSaveSystem::SetCoins(int amount) {
  StoreBalance(amount);
  s_CoinsUpdated_event.Invoke();
}

void SimpleSaveSystem::DebitCoins(int amount) {
  // A debit larger than the balance leaves 0.
  StoreBalance(static_cast<long long>(GetCoins()) - amount);
  s_CoinsUpdated_event.Invoke();
}

// Adds the CoinManager's count to the balance, so a CoinManager must exist, and a second call with
// the same count adds it again. Unlike AddCoins, it does not raise the coin event.
void SimpleSaveSystem::SaveCoins() {
  StoreBalance(static_cast<long long>(GetCoins()) + CoinManager::Instance()->GetCoins());
}

// Reading a missing key also writes it, so the first default used for a key is the one that stays.
// Accessors sharing a key should therefore agree on its default.
int SimpleSaveSystem::ReadOrCreate(const std::string& key, int defaultValue) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, defaultValue);
  return PlayerPrefs::GetInt(key, defaultValue);
}

void SimpleSaveSystem::Save_KitchenItemUpgrade_Level(int upgradeLvl, const std::string& key) {
  PlayerPrefs::SetInt(key, upgradeLvl);
}

// An item never upgraded is at level 1, not 0.
int SimpleSaveSystem::Get_KitchenItemUpgrade_Level(const std::string& key) { return ReadOrCreate(key, 1); }

void SimpleSaveSystem::Register_IsDefaultUnlocked_LunchBoxe(const std::string& key) { PlayerPrefs::SetInt(key, 1); }
void SimpleSaveSystem::Save_LunchBoxUnlocked(const std::string& key) { PlayerPrefs::SetInt(key, 1); }
// Only a stored 1 counts as unlocked; a box asked about for the first time is recorded as 0,
// locked.
bool SimpleSaveSystem::Get_IsLunchBoxUnlocked(const std::string& key) { return ReadOrCreate(key, 0) == 1; }

void SimpleSaveSystem::Save_LunchBoxColor(const std::string& key, const std::string& colorCode) {
  PlayerPrefs::SetString(key, colorCode);
}

std::string SimpleSaveSystem::Get_LunchBoxColor(const std::string& key) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, "");
  return PlayerPrefs::GetString(key, "");
}

void SimpleSaveSystem::Save_DailyRewardDay(const std::string& key) {
  // The first call on a new key stores 1, since the count starts at 0; at the largest int it stays
  // put.
  PlayerPrefs::SetInt(key, OneMore(ReadOrCreate(key, 0)));
}

int SimpleSaveSystem::Get_DailyRewardDay(const std::string& key) { return ReadOrCreate(key, 0); }

void SimpleSaveSystem::Save_DailyRewardSticker(const std::string& key) { PlayerPrefs::SetInt(key, 1); }
bool SimpleSaveSystem::Get_DailyRewardSticker(const std::string& key) { return ReadOrCreate(key, 0) == 1; }

void SimpleSaveSystem::Save_RateUsShown() { PlayerPrefs::SetInt(s_RateUs_Key, 1); }
bool SimpleSaveSystem::Get_IsRateUsShown() { return ReadOrCreate(s_RateUs_Key, 0) == 1; }

// Settings start as on, so the first toggle of a missing key creates it as 1 and then flips it to
// 0.
void SimpleSaveSystem::ToggleSetting(const char* key) {
  const int value = ReadOrCreate(key, 1);
  if (value == 0) {
    PlayerPrefs::SetInt(key, 1);
  } else if (value == 1) {
    PlayerPrefs::SetInt(key, 0);
  }
}

// Uses the same default as ToggleSetting; if the two differed, a setting's first value would
// depend on which ran first.
bool SimpleSaveSystem::IsSettingOn(const char* key) { return ReadOrCreate(key, 1) == 1; }

}  // namespace game
