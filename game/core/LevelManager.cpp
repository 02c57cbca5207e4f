/*
 * Runs a day as one coroutine that takes a level at a time from opening its box to moving on,
 * mostly by polling the state of other systems until they reach the point it needs. The position
 * exists twice: in the save, which moves past the level when its payout is committed, and in the
 * fields here, which move only at the end of the loop body. Both get their target from
 * NextAfterCurrent, so they agree as long as the optional-level choice is written again when it
 * changes. Pop-up events feed the flags that the coroutine waits on.
 */
#include "game/core/LevelManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/VoskGameManager.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/progression/CoinManager.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/progression/Unlockable.h"
#include "game/progression/UnlockablePoper.h"
#include "game/ui/CelebrationScreenUI.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::PlayerPrefs;

void LevelManager::OnEnable() {
  UnlockablePoper::s_PopupsOpned_event.Add(this, &LevelManager::OnPopUpOpened);
  UnlockablePoper::s_AllPopupsClosed_event.Add(this, &LevelManager::OnAllPopupsClosed);
  Unlockable::s_OptionalLvlRewarded_event.Add(this, &LevelManager::OnThemeLevelRewarded);
  Unlockable::s_OptionalLvlSkipped_event.Add(this, &LevelManager::OnThemeLevelSkipped);
  GameManager::s_OnStateChanged_event.Add(this, &LevelManager::OnGameState);
}

void LevelManager::OnDisable() {
  UnlockablePoper::s_PopupsOpned_event.Remove(this, &LevelManager::OnPopUpOpened);
  UnlockablePoper::s_AllPopupsClosed_event.Remove(this, &LevelManager::OnAllPopupsClosed);
  Unlockable::s_OptionalLvlRewarded_event.Remove(this, &LevelManager::OnThemeLevelRewarded);
  Unlockable::s_OptionalLvlSkipped_event.Remove(this, &LevelManager::OnThemeLevelSkipped);
  GameManager::s_OnStateChanged_event.Remove(this, &LevelManager::OnGameState);
}

void LevelManager::Start() { StartCoroutine(StartMiniLevels()); }

void LevelManager::OnGameState(GameState state) {
  // Null until the first box is shown, and again if that box is destroyed. States other than the
  // three tested here leave the box as it is.
  engine::GameObject* box = tempLunchBpx.Get();
  if (!box) return;
  if (state == GameState::KitchenUpgrade || state == GameState::LunchBoxCustomization) {
    box->SetActive(false);
  } else if (state == GameState::GamePlay) {
    box->SetActive(true);
  }
}

MiniLevel* LevelManager::CurrentMiniLevel() {
  // After the last level the position equals the list's size, so this returns null then.
  return InsideList(CurrentMiniLvlNum) ? &miniLevels[CurrentMiniLvlNum] : nullptr;
}

void LevelManager::RaisePositionEvents() {
  s_CurrentMiniLvlNum_event.Invoke(CurrentMiniLvlNum);
  s_NarrativeProgressBarNum_event.Invoke(narrativeProgressBarNum);
}

namespace {

bool IsHaltReleased() { return GameManager::Instance()->HaltState == GameHaltState::UnHaltTheGame; }

void SetHalt(GameHaltState state) { GameManager::Instance()->ChangeHaltState(state); }

// Runs the interstitial break point, or releases the halt at once when interstitials are off.
void PassInterstitialBreakPoint(bool showAd, const char* placement) {
  if (!showAd) {
    SetHalt(GameHaltState::UnHaltTheGame);
    return;
  }
  // The halt is set before the ad is requested, so a callback that runs at once still has the last
  // word and the caller's wait for the release can end.
  SetHalt(GameHaltState::HaltTheGame);
  LumoManager::Instance()->ShowInterstitialAd(placement, [] { SetHalt(GameHaltState::UnHaltTheGame); });
}

}  // namespace

void LevelManager::ReadSavedPosition() {
  constexpr int kFirstLevel = 1;  // position 0 is never played
  CurrentMiniLvlNum = PlayerPrefs::GetInt(SimpleSaveSystem::s_MiniLvlNum_Key, kFirstLevel);
  narrativeProgressBarNum = PlayerPrefs::GetInt(SimpleSaveSystem::s_NarrativeProgressBarNum_Key, 1);
  // With 8 entries in the list, positions 1 to 7 are accepted, while 0, 8 and negative values go
  // on to the repair.
  if (CurrentMiniLvlNum >= kFirstLevel && InsideList(CurrentMiniLvlNum)) return;
  // A position outside the day's levels would show no box and never end the day, holding the
  // player there for good. The day starts over instead, and the repair is saved.
  engine::Log::Warning("saved MiniLevelNumber {} is not a level of this day (1 to {}); starting the day at level 1",
                       CurrentMiniLvlNum, static_cast<int>(miniLevels.size()) - 1);
  CurrentMiniLvlNum = kFirstLevel;
  narrativeProgressBarNum = 1;
  // Level and bar slot are repaired under one batch so that they stay a matching pair.
  PlayerPrefs::Batch repair;
  PlayerPrefs::SetInt(SimpleSaveSystem::s_MiniLvlNum_Key, CurrentMiniLvlNum);
  PlayerPrefs::SetInt(SimpleSaveSystem::s_NarrativeProgressBarNum_Key, narrativeProgressBarNum);
}

engine::Routine LevelManager::StartMiniLevels() {
  co_await engine::Seconds(0.1f);
  ZorvAdsManager::CheckHongbao(ZorvAdsManager::gameParamsGot);  // a new player's red packet, as the day opens
  ReadSavedPosition();
  RaisePositionEvents();

  while (InsideList(CurrentMiniLvlNum)) {
    // This reference is held across every wait in the loop body, so miniLevels must not be resized
    // or reordered while the routine runs.
    MiniLevel& level = miniLevels[CurrentMiniLvlNum];
    // An unlock granted during one level must not carry over to the next. Clearing levelPaid_ also
    // keeps DecideOptionalLevel from writing a position before this level has been paid.
    canPlayOptionalLvl = false;
    levelPaid_ = false;
    s_NewLevelStart_event.Invoke();
    // Read once, before the payout can move the saved number on, so the started and completed
    // reports carry the same id.
    const int missionId = PlayerPrefs::GetInt(SimpleSaveSystem::s_GlobalLvlNumber_Key, 1);
    // A day without the daily rewards has no pop-up to wait for.
    if (DailyRewardSystem* dailyRewards = DailyRewardSystem::InstanceIfAny()) {
      if (missionId == kDailyRewardLevel && dailyRewards->IsRewardAvailable()) dailyRewards->Enable_DailyRewardsPopUp();
    }
    // The instance is looked up at each poll, so a reward system that disappears while its pop-up
    // is open ends the wait.
    co_await engine::Until([] {
      DailyRewardSystem* dailyRewards = DailyRewardSystem::InstanceIfAny();
      return !dailyRewards || !dailyRewards->PopUpOpened;
    });

    LunchBox* box = level.LunchBox.Get();
    if (!box) {
      engine::Log::Error("mini level {} has no lunch box; the day stops here", CurrentMiniLvlNum);
      co_return;
    }
    engine::Ref<LunchBox> boxRef(box);
    box->GetGameObject()->SetActive(true);
    tempLunchBpx = box->GetGameObject();
    if (auto* data = box->GetComponent<LunchBoxData>()) s_CurrentLunchBoxType_event.Invoke(data->Type);
    level.ChangeState(MiniLevelState::WaitingForInput);
    // The box is followed through Open, Opened, Close and FinishClosed in that order. The start is
    // reported at Open, and the level's items are active only from Opened to Close.
    co_await engine::Until([&boxRef] { return boxRef && boxRef->State() == LunchBoxState::Open; });

    ReportMiniLevel(level, missionId, false);
    co_await engine::Until([&boxRef] { return boxRef && boxRef->State() == LunchBoxState::Opened; });

    level.ChangeState(MiniLevelState::Playing);
    if (level.ItemSetting) level.ItemSetting->SetActive(true);
    co_await engine::Until([&boxRef] { return boxRef && boxRef->State() == LunchBoxState::Close; });

    if (level.ItemSetting) level.ItemSetting->SetActive(false);
    co_await engine::Until([&boxRef] { return boxRef && boxRef->State() == LunchBoxState::FinishClosed; });

    co_await engine::Seconds(2.0f);

    PassInterstitialBreakPoint(AdPlaySequenceSystem::Instance()->ShowInterAds, kBoxFinishedPlacement);
    co_await engine::Until(IsHaltReleased);

    SetHalt(GameHaltState::none);
    // The reward is added to the current coins before either payout path below runs, because both
    // paths bank it together with the next position.
    CoinManager::Instance()->UpdateCurrentCoins(engine::Random::Range(coinReward_min, coinReward_Max));
    ReportMiniLevel(level, missionId, true);
    // The congratulation panel's continue button clears the flag; a scene without the channel
    // panels has nothing to wait for.
    co_await engine::Until([] {
      VoskGameManager* panels = VoskGameManager::instance.Get();
      return !panels || !panels->congratsWaiting;
    });

    // Exactly one of the two paths runs. Each hands over the callback that saves the position,
    // moves the level to ShowPopups and returns once the pop-ups are closed.
    if (CelebrationScreenUI* celebration = UIManager::Instance()->CelebrationScreen.Get()) {
      co_await CelebrateAndPay(level, *celebration);
    } else {
      co_await PayWithCoinOverlay(level);
    }

    if (ScreenFader::Instance()->State() != ScreenFaderState::Showing) ScreenFader::Instance()->ShowScreenFade();
    level.ChangeState(MiniLevelState::Completed);
    co_await engine::Seconds(0.5f);

    if (boxRef) boxRef->GetGameObject()->SetActive(false);
    // The second break point comes after the box is hidden, and it shows no ad while
    // CanCustomizeLB is set, even with interstitials on.
    PassInterstitialBreakPoint(AdPlaySequenceSystem::Instance()->ShowInterAds && !GameManager::Instance()->CanCustomizeLB,
                               kNextBoxTransitionPlacement);
    co_await engine::Until(IsHaltReleased);

    SetHalt(GameHaltState::none);
    // After the last level this sets the position to the list's size, which ends the loop.
    AdvancePosition();
  }
}

std::function<void()> LevelManager::SavePositionWithPayout() {
  // The callback is kept by another object and may outlive this one, so it holds a Ref and saves
  // nothing once the manager is gone.
  engine::Ref<LevelManager> self(this);
  return [self] {
    if (LevelManager* manager = self.Get()) manager->SavePositionPastLevel();
  };
}

// The celebration pays the box: it opens over the unlock windows, which play meanwhile, and its
// choice commits the payout with the next position. The day goes on once both are over.
engine::Routine LevelManager::CelebrateAndPay(MiniLevel& level, CelebrationScreenUI& celebration) {
  UIManager* ui = UIManager::Instance();
  engine::Ref<CelebrationScreenUI> screen(&celebration);
  // The payout callback is handed over before the screen is shown, so it is in place by the time
  // the player can make the choice that commits it.
  celebration.ExpectPayout(SavePositionWithPayout());
  ui->ShowDisplayUIScreen(UIScreenType::CelebrationScreen, 0.25f, true);
  ui->ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.25f, true);
  // A screen that was destroyed counts as opened here and as finished in the later wait, so losing
  // it cannot hold up the day.
  co_await engine::Until([&screen] {
    return !screen || (screen->State() == UIScreenState::Opened && screen->GetGameObject()->ActiveInHierarchy());
  });

  level.ChangeState(MiniLevelState::ShowPopups);
  // popUpsClosed keeps its value from the previous level until a pop-up event changes it. The
  // pause gives pop-ups opened by the state change time to clear it before the polling begins.
  co_await engine::Seconds(0.1f);
  co_await engine::Until([this, &screen] {
    return popUpsClosed && (!screen || (screen->PayoutCommitted() && !screen->GetGameObject()->ActiveInHierarchy()));
  });
}

// Without a celebration panel the coin overlay banks the payout before the unlock windows.
engine::Routine LevelManager::PayWithCoinOverlay(MiniLevel& level) {
  UIManager::Instance()->ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.25f, true);
  CoinManager::Instance()->ShowCurrentCoinsUI_Animate(0.25f, SavePositionWithPayout());
  // The unlock windows start only after the coin animation reports Done, the reverse of the
  // celebration path, where they play beneath the open screen.
  co_await engine::Until([] { return CoinManager::Instance()->State() == CoinManagerState::Done; });

  UIManager::Instance()->ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.5f, false);
  level.ChangeState(MiniLevelState::ShowPopups);
  co_await engine::Seconds(0.1f);
  co_await engine::Until([this] { return popUpsClosed; });
}

LevelManager::NextLevel LevelManager::NextAfterCurrent() const {
  // Say the current position is 3, the slot is 2 and level 4 is optional. Without an unlock the
  // result is position 5 and, if level 5 is a regular one, slot 3. With an unlock it is position 4
  // and the slot stays 2. If the list holds only 5 levels, the skip lands on 5, which is the
  // list's size, and the day is over with slot 2.
  NextLevel next{CurrentMiniLvlNum + 1, narrativeProgressBarNum, false};
  // Only one optional level is skipped, even if the one after it is optional too.
  if (InsideList(next.position) && !canPlayOptionalLvl && miniLevels[next.position].isRvOnlyPlayed) {
    ++next.position;
    next.skippedOptional = true;
  }
  if (InsideList(next.position) && !miniLevels[next.position].isRvOnlyPlayed) {
    next.progressBarSlot = engine::Mathf::AddSaturated(next.progressBarSlot, 1);  // the slot comes from the save
  }
  return next;
}

// Runs inside the batch that banks the level's payout.
void LevelManager::SavePositionPastLevel() {
  // The snapshot must be taken before anything is written, since every later write for this level
  // starts from it.
  positionOfLevel_ = SimpleSaveSystem::ReadDayPosition();
  levelPaid_ = true;
  // The save now names the next level; the pop-ups and ads still to come belong to this one.
  SimpleSaveSystem::Instance()->HoldGlobalLvlNum(positionOfLevel_.globalLevelNumber);
  WritePositionPastLevel();
  // Unlocks that are due are saved here too, so that they are committed along with the coins and
  // the position.
  if (auto* poper = engine::FindObjectOfType<UnlockablePoper>()) poper->SaveUnlocksDue();
}

void LevelManager::WritePositionPastLevel() {
  const NextLevel next = NextAfterCurrent();
  SimpleSaveSystem* save = SimpleSaveSystem::Instance();
  PlayerPrefs::Batch position;
  // Putting the snapshot back first makes this function repeatable. If the payout at level 3
  // skipped optional level 4 and saved 5, a later unlock restores the values from level 3 and then
  // saves 4, instead of counting on from 5.
  SimpleSaveSystem::WriteDayPosition(positionOfLevel_);
  if (InsideList(next.position)) {
    PlayerPrefs::SetInt(SimpleSaveSystem::s_MiniLvlNum_Key, next.position);
    // An optional level does not count as a global level, so the global number is saved only when
    // the next level is a regular one.
    if (!miniLevels[next.position].isRvOnlyPlayed) save->SaveGlobalLvlNum();
  }
  // A slot above 5 is not written, which leaves the restored value in the save.
  if (next.progressBarSlot <= kLastSavedProgressBarSlot) {
    PlayerPrefs::SetInt(SimpleSaveSystem::s_NarrativeProgressBarNum_Key, next.progressBarSlot);
  }
  // At the end of the day the next position lies outside the list and was not written above. The
  // global number and the day's completion are saved instead.
  if (IsDayOver(next)) {
    save->SaveGlobalLvlNum();
    save->SaveOnDayCompleted();
  }
}

void LevelManager::DecideOptionalLevel(bool unlocked) {
  canPlayOptionalLvl = unlocked;
  // The offer comes in the pop-ups, after the payout saved the position that skips the level.
  if (levelPaid_) WritePositionPastLevel();
}

void LevelManager::AdvancePosition() {
  // Computed from the same position, slot and flag as the last save, so the fields land on the
  // position already stored.
  const NextLevel next = NextAfterCurrent();
  if (next.skippedOptional) engine::Log::Debug("Optional Lvl Skipped");
  CurrentMiniLvlNum = next.position;
  narrativeProgressBarNum = next.progressBarSlot;
  // The number held since the payout is let go only now, when the level it belonged to is over.
  // The listeners raised next can then see the new level's number.
  SimpleSaveSystem::Instance()->ReleaseGlobalLvlNum();
  RaisePositionEvents();
  if (IsDayOver(next)) {
    ScreenFader::Instance()->ShowScreenFade();
    // LevelLoadSystem listens for DayCompleted and loads the scene saved for the next day.
    GameManager::Instance()->ChangeGameState(GameState::DayCompleted, 0.0f);
  }
}

// Regular levels are reported as missions under their own id. Themed and special levels are
// reported as custom events that name the level and carry the id as the last mission.
// eventParameters keeps the latest set reported, so an optional level of another kind leaves the
// earlier set in place.
void LevelManager::ReportMiniLevel(const MiniLevel& level, int missionId, bool completed) {
  AnalyticsParams parameters;
  if (!level.isRvOnlyPlayed) {
    parameters["missionType"] = std::string(ToString(level.LevelType()));
    parameters["missionStartedType"] = std::string("new");
    eventParameters = parameters;
    if (completed) {
      LumoAnalyticsService::MissionCompleted(missionId, parameters);
    } else {
      LumoAnalyticsService::MissionStarted(missionId, parameters);
    }
    return;
  }
  std::string optionalLevelName;
  if (level.LevelType() == MiniLevelType::ThemedLevel) {
    optionalLevelName = ToString(level.GetThemeLevelName());
  } else if (level.LevelType() == MiniLevelType::SpecialLevel) {
    optionalLevelName = ToString(level.GetSpecialLevelName());
  } else {
    return;  // other optional kinds report nothing
  }
  parameters["lastMissionID"] = missionId;
  parameters["optionalLevelName"] = optionalLevelName;
  parameters["optionalLevelType"] = std::string(ToString(level.LevelType()));
  eventParameters = parameters;
  LumoAnalyticsService::LogCustomEvent(completed ? "optionalLevelCompleted" : "optionalMissionStarted", parameters);
}

}  // namespace game
