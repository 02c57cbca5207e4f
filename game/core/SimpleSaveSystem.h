#pragma once
// Owns the day-progress keys and the coin balance in the preference store, and offers typed
// accessors for the keys other components name. Every persisted key of the game is listed in
// this class or beside the class that owns it.
#include "game/core/GenericSingleton.h"

#include <string>

namespace game {

class SimpleSaveSystem : public GenericSingleton<SimpleSaveSystem> {
 public:
  static constexpr const char* s_GlobalLvlNumber_Key = "GlobalLevelNumber";
  static constexpr const char* s_DayNum_Key = "DayNumber";
  static constexpr const char* s_SceneIndex_Key = "SceneIndex";
  static constexpr const char* s_Coins_Key = "Coins";
  static constexpr const char* s_MiniLvlNum_Key = "MiniLevelNumber";
  static constexpr const char* s_NarrativeProgressBarNum_Key = "NarrativeProgressBarNum";
  static constexpr const char* s_RateUs_Key = "RateUs";
  static constexpr const char* s_HapticSetting_Key = "HapticSetting";
  static constexpr const char* s_SoundSetting_Key = "SoundSetting";
  static constexpr const char* s_MusicSetting_Key = "MusicSetting";

  static inline engine::Event<> s_CoinsUpdated_event;
  static inline engine::Event<> s_SaveSystemUpdated_event;

  // The day-progress keys as they stand: a position of the day flow that can be put back whole.
  struct DayPosition {
    int dayNumber = 1;
    int sceneIndex = 1;
    int miniLevelNumber = 1;
    int globalLevelNumber = 1;
    int progressBarSlot = 1;
    bool operator==(const DayPosition&) const = default;
  };

  // Values computed at day completion before they are written; cleared on each scene load.
  int savable_DayNumber = 0;
  int savable_SceneIndex = 0;
  int savable_Coins = 0;
  int savable_GlobalLvlNumber = 0;
  int savable_MiniLvlNumber = 0;
  int MiniLvlNum = 1;  // what QuickSaveMiniLvlNum writes

  // --- day progress
  void CreateKeySlots();
  void SaveGlobalLvlNum();
  // The global level of the box in play. A box's payout commits the level after it, while the
  // box's pop-ups and ads still belong to it: the day flow holds the box's own level until it
  // moves on, so everything shown meanwhile reports the box on screen.
  int GetCurrentGlobalLvlNum() const;
  void HoldGlobalLvlNum(int level) { heldGlobalLvlNum_ = level; }
  void ReleaseGlobalLvlNum() { heldGlobalLvlNum_ = 0; }
  // One batch: the next day's first position (day +1, scene index wrapped, mini level and
  // progress-bar slot 1) and the balance. The day flow commits it with the day's last payout.
  void SaveOnDayCompleted();
  static DayPosition ReadDayPosition();
  static void WriteDayPosition(const DayPosition& position);
  void Save();
  void SetDayNumberTobeSaved();
  void SetSceneIndexTobeSaved();
  void SetCoinsTobeSaved();
  void ResetAllMemberSavables();
  void QuickSaveMiniLvlNum();
  void DeleteAllSavedData();

  // --- coins (the balance is held between 0 and the largest int; it never wraps)
  // A negative stored balance reads as 0, with a warning.
  int GetCoins() const;
  int GetSavedCoins() const { return GetCoins(); }
  bool HasFunds(int requiredCoins) const;
  void AddCoins(int amount);
  void AddCoins();  // the start screen's test button: the balance becomes 1000
  void SetCoins(int amount);
  void DebitCoins(int amount);
  void SaveCoins();

  // --- typed accessors for keys supplied by the caller
  void Save_KitchenItemUpgrade_Level(int upgradeLvl, const std::string& key);
  int Get_KitchenItemUpgrade_Level(const std::string& key);
  void Register_IsDefaultUnlocked_LunchBoxe(const std::string& key);
  void Save_LunchBoxUnlocked(const std::string& key);
  bool Get_IsLunchBoxUnlocked(const std::string& key);
  void Save_LunchBoxColor(const std::string& key, const std::string& colorCode);
  // Empty when the box never had a colour (an empty value is stored on that first read).
  std::string Get_LunchBoxColor(const std::string& key);
  void Save_DailyRewardDay(const std::string& key);
  int Get_DailyRewardDay(const std::string& key);
  void Save_DailyRewardSticker(const std::string& key);
  bool Get_DailyRewardSticker(const std::string& key);
  void Save_RateUsShown();
  bool Get_IsRateUsShown();
  void Save_HapticSetting() { ToggleSetting(s_HapticSetting_Key); }
  void Save_SoundsSetting() { ToggleSetting(s_SoundSetting_Key); }
  void Save_MusicSetting() { ToggleSetting(s_MusicSetting_Key); }
  bool IsHapticOn() { return IsSettingOn(s_HapticSetting_Key); }
  bool IsSoundsOn() { return IsSettingOn(s_SoundSetting_Key); }
  bool IsMusicOn() { return IsSettingOn(s_MusicSetting_Key); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  static int ReadOrCreate(const std::string& key, int defaultValue);
  static void StoreBalance(long long balance);
  static void ToggleSetting(const char* key);
  static bool IsSettingOn(const char* key);

  int heldGlobalLvlNum_ = 0;  // 0: nothing held
};

}  // namespace game
