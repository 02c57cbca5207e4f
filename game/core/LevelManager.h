#pragma once
// Walks the day's mini levels in one long routine: shows each level's box, waits for the player
// to open and finish it, paces interstitials, pays the box's coins, shows the coin counter and the
// unlock pop-ups and goes on, skipping an optional level nobody unlocked. After the last level it
// completes the day. The position after a box is saved with the box's payout, in one batch, so a
// process killed at any moment of the box's end neither pays the box twice nor loses it.
#include "engine/core/Engine.h"
#include "game/core/GameState.h"
#include "game/core/MiniLevel.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBoxType.h"
#include "game/monetization/LumoAnalyticsService.h"

#include <functional>
#include <vector>

namespace game {

class CelebrationScreenUI;

class LevelManager : public engine::Behaviour {
 public:
  static inline engine::Event<int> s_CurrentMiniLvlNum_event;
  static inline engine::Event<int> s_NarrativeProgressBarNum_event;
  static inline engine::Event<> s_NewLevelStart_event;
  static inline engine::Event<LunchBoxType> s_CurrentLunchBoxType_event;

  // The reward is drawn from [coinReward_min, coinReward_Max): 75 to 100 coins.
  static constexpr int coinReward_min = 75;
  static constexpr int coinReward_Max = 101;
  static constexpr int kLastSavedProgressBarSlot = 5;
  // The daily-reward pop-up opens at the start of this global level when a reward is due.
  static constexpr int kDailyRewardLevel = 2;
  static constexpr const char* kBoxFinishedPlacement = "boxFinished";
  static constexpr const char* kNextBoxTransitionPlacement = "nextBoxTransition";

  // Scene data: the day's levels by 0-based position. Position 0 is never played: a day starts
  // at the saved position, which is 1 on a fresh day.
  std::vector<MiniLevel> miniLevels;

  int CurrentMiniLvlNum = 0;
  int narrativeProgressBarNum = 0;
  bool popUpsClosed = false;
  bool canPlayOptionalLvl = false;
  AnalyticsParams eventParameters;
  engine::Ref<engine::GameObject> tempLunchBpx;

  void OnPopUpOpened() { popUpsClosed = false; }
  void OnAllPopupsClosed() { popUpsClosed = true; }
  void OnThemeLevelRewarded() { DecideOptionalLevel(true); }
  void OnThemeLevelSkipped() { DecideOptionalLevel(false); }
  void OnGameState(GameState state);

  MiniLevel* CurrentMiniLevel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine StartMiniLevels();
  engine::Routine CelebrateAndPay(MiniLevel& level, CelebrationScreenUI& celebration);
  engine::Routine PayWithCoinOverlay(MiniLevel& level);
  // What the payout commits with it: the position past the current level.
  std::function<void()> SavePositionWithPayout();
  // Where the day goes on after the current level: a position inside the list, or the list's
  // size when the day is over.
  struct NextLevel {
    int position = 0;
    int progressBarSlot = 0;
    bool skippedOptional = false;
  };

  void ReadSavedPosition();
  void ReportMiniLevel(const MiniLevel& level, int missionId, bool completed);
  NextLevel NextAfterCurrent() const;
  void SavePositionPastLevel();
  void WritePositionPastLevel();
  void DecideOptionalLevel(bool unlocked);
  void AdvancePosition();
  void RaisePositionEvents();
  bool InsideList(int position) const { return position >= 0 && position < static_cast<int>(miniLevels.size()); }
  bool IsDayOver(const NextLevel& next) const { return next.position == static_cast<int>(miniLevels.size()); }

  // The save as it stood while the current level was played, kept from its payout on so that a
  // later decision about the optional level after it replaces the position saved, not adds to it.
  SimpleSaveSystem::DayPosition positionOfLevel_;
  bool levelPaid_ = false;
};

}  // namespace game
