#include "game/core/SimpleSaveSystem.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoadSystem.h"
#include "game/progression/CoinManager.h"

namespace game {

using engine::PlayerPrefs;

void SimpleSaveSystem::OnEnable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Add(this, &SimpleSaveSystem::ResetAllMemberSavables);
  GameManager::s_OnStateChanged_event.Add(this, &SimpleSaveSystem::CheckgameState);
}

void SimpleSaveSystem::OnDisable() {
  LevelLoadSystem::s_LoadLevelCompleted_Event.Remove(this, &SimpleSaveSystem::ResetAllMemberSavables);
  GameManager::s_OnStateChanged_event.Remove(this, &SimpleSaveSystem::CheckgameState);
}

void SimpleSaveSystem::Start() { CreateKeySlots(); }

void SimpleSaveSystem::CreateKeySlots() {
  PlayerPrefs::Batch batch;
  for (auto [key, value] : {std::pair{s_GlobalLvlNumber_Key, 1}, {s_DayNum_Key, 1}, {s_SceneIndex_Key, 1},
                            {s_Coins_Key, 0}, {s_MiniLvlNum_Key, 1}}) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
  }
}

void SimpleSaveSystem::SaveGlobalLvlNum() {
  PlayerPrefs::SetInt(s_GlobalLvlNumber_Key, PlayerPrefs::GetInt(s_GlobalLvlNumber_Key, 1) + 1);
}

int SimpleSaveSystem::GetCurrentGlobalLvlNum() const { return PlayerPrefs::GetInt(s_GlobalLvlNumber_Key, 1); }

void SimpleSaveSystem::CheckgameState(GameState state) {
  if (state != GameState::DayCompleted) return;
  // One transaction: a process killed in the middle leaves the old day or the new one, never a mix.
  PlayerPrefs::Batch batch;
  SaveOnDayCompleted();
  PlayerPrefs::SetInt(s_NarrativeProgressBarNum_Key, 1);
}

void SimpleSaveSystem::SaveOnDayCompleted() {
  SetDayNumberTobeSaved();
  SetSceneIndexTobeSaved();
  SetCoinsTobeSaved();
  PlayerPrefs::SetInt(s_MiniLvlNum_Key, 1);
  Save();
}

void SimpleSaveSystem::SetDayNumberTobeSaved() { savable_DayNumber = PlayerPrefs::GetInt(s_DayNum_Key, 1) + 1; }

void SimpleSaveSystem::SetSceneIndexTobeSaved() {
  const int next = PlayerPrefs::GetInt(s_SceneIndex_Key, 1) + 1;
  savable_SceneIndex = next >= 12 ? 1 : next;
}

void SimpleSaveSystem::SetCoinsTobeSaved() {
  // The last box's payout is already in the balance: its collect animation banked it.
  savable_Coins = GetSavedCoins();
}

void SimpleSaveSystem::Save() {
  PlayerPrefs::SetInt(s_DayNum_Key, savable_DayNumber);
  PlayerPrefs::SetInt(s_SceneIndex_Key, savable_SceneIndex);
  PlayerPrefs::SetInt(s_Coins_Key, savable_Coins);
  PlayerPrefs::Save();
  s_SaveSystemUpdated_event.Invoke();
}

void SimpleSaveSystem::ResetAllMemberSavables() {
  savable_DayNumber = savable_SceneIndex = savable_Coins = savable_GlobalLvlNumber = savable_MiniLvlNumber = 0;
}

void SimpleSaveSystem::QuickSaveMiniLvlNum() {
  PlayerPrefs::SetInt(s_MiniLvlNum_Key, MiniLvlNum);
  engine::Log::Info("Quick Save MiniLvl");
}

void SimpleSaveSystem::DeleteAllSavedData() {
  PlayerPrefs::DeleteAll();
  engine::Log::Info("Deleted Saved Data");
}

int SimpleSaveSystem::GetCoins() const { return PlayerPrefs::GetInt(s_Coins_Key, 0); }

bool SimpleSaveSystem::HasFunds(int requiredCoins) const {
  const int balance = GetCoins();
  return balance >= requiredCoins && balance != 0;
}

void SimpleSaveSystem::AddCoins(int amount) {
  PlayerPrefs::SetInt(s_Coins_Key, GetCoins() + amount);
  s_CoinsUpdated_event.Invoke();
}

void SimpleSaveSystem::AddCoins() {
  PlayerPrefs::SetInt(s_Coins_Key, 1000);
  s_CoinsUpdated_event.Invoke();
}

void SimpleSaveSystem::SetCoins(int amount) {
  PlayerPrefs::SetInt(s_Coins_Key, amount);
  s_CoinsUpdated_event.Invoke();
}

void SimpleSaveSystem::DebitCoins(int amount) {
  const int result = GetCoins() - amount;
  PlayerPrefs::SetInt(s_Coins_Key, result < 0 ? 0 : result);
  s_CoinsUpdated_event.Invoke();
}

void SimpleSaveSystem::SaveCoins() {
  PlayerPrefs::SetInt(s_Coins_Key, GetCoins() + CoinManager::Instance()->GetCoins());
}

int SimpleSaveSystem::ReadOrCreate(const std::string& key, int defaultValue) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, defaultValue);
  return PlayerPrefs::GetInt(key, defaultValue);
}

void SimpleSaveSystem::Save_KitchenItemUpgrade_Level(int upgradeLvl, const std::string& key) {
  PlayerPrefs::SetInt(key, upgradeLvl);
}

int SimpleSaveSystem::Get_KitchenItemUpgrade_Level(const std::string& key) { return ReadOrCreate(key, 1); }

void SimpleSaveSystem::Register_IsDefaultUnlocked_LunchBoxe(const std::string& key) { PlayerPrefs::SetInt(key, 1); }
void SimpleSaveSystem::Save_LunchBoxUnlocked(const std::string& key) { PlayerPrefs::SetInt(key, 1); }
bool SimpleSaveSystem::Get_IsLunchBoxUnlocked(const std::string& key) { return ReadOrCreate(key, 0) == 1; }

void SimpleSaveSystem::Save_LunchBoxColor(const std::string& key, const std::string& colorCode) {
  PlayerPrefs::SetString(key, colorCode);
}

std::string SimpleSaveSystem::Get_LunchBoxColor(const std::string& key) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, "");
  return PlayerPrefs::GetString(key, "");
}

void SimpleSaveSystem::Save_DailyRewardDay(const std::string& key) {
  PlayerPrefs::SetInt(key, ReadOrCreate(key, 0) + 1);
}

int SimpleSaveSystem::Get_DailyRewardDay(const std::string& key) { return ReadOrCreate(key, 0); }

void SimpleSaveSystem::Save_DailyRewardSticker(const std::string& key) { PlayerPrefs::SetInt(key, 1); }
bool SimpleSaveSystem::Get_DailyRewardSticker(const std::string& key) { return ReadOrCreate(key, 0) == 1; }

void SimpleSaveSystem::Save_RateUsShown() { PlayerPrefs::SetInt(s_RateUs_Key, 1); }
bool SimpleSaveSystem::Get_IsRateUsShown() { return ReadOrCreate(s_RateUs_Key, 0) == 1; }

void SimpleSaveSystem::ToggleSetting(const char* key) {
  const int value = ReadOrCreate(key, 1);
  if (value == 0) {
    PlayerPrefs::SetInt(key, 1);
  } else if (value == 1) {
    PlayerPrefs::SetInt(key, 0);
  }
}

bool SimpleSaveSystem::IsSettingOn(const char* key) { return ReadOrCreate(key, 1) == 1; }

}  // namespace game
