/*
 * Runs the unlock windows of a day scene as one coroutine, started when a mini level reaches
 * ShowPopups. ShowPopUps asks each entry what is due at currentMiniLvlNum and awaits the matching
 * routine, so the next entry is not looked at until the current window has closed. The continue
 * button reaches the waiting routine only through the entry's State: the click handler marks the
 * current entry Claimed and the routine polls for it. The mini level number arrives by its own
 * event and has to be up to date before ShowPopups does.
 */
#include "game/progression/UnlockablePoper.h"

#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/ScreenFader.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/progression/Unlockable.h"
#include "game/progression/UnlockableProgressBar.h"

namespace game {

void UnlockablePoper::OnEnable() {
  MiniLevel::s_OnStateChanged_event.Add(this, &UnlockablePoper::OnMiniLvlStateChanged);
  LevelManager::s_CurrentMiniLvlNum_event.Add(this, &UnlockablePoper::SetCurrentMiniLvlNum);
  Unlockable::s_ContinueButtonClicked_event.Add(this, &UnlockablePoper::OnContinueButtonClicked);
}

void UnlockablePoper::OnDisable() {
  MiniLevel::s_OnStateChanged_event.Remove(this, &UnlockablePoper::OnMiniLvlStateChanged);
  LevelManager::s_CurrentMiniLvlNum_event.Remove(this, &UnlockablePoper::SetCurrentMiniLvlNum);
  Unlockable::s_ContinueButtonClicked_event.Remove(this, &UnlockablePoper::OnContinueButtonClicked);
}

void UnlockablePoper::OnMiniLvlStateChanged(MiniLevelState state, MiniLevelType) {
  if (state == MiniLevelState::ShowPopups) StartCoroutine(ShowPopUps());
}

// The click carries no entry, so it applies to the one MakeCurrent chose last. Claimed also makes
// ShowingAt return Nothing, which keeps the entry from opening again while the scene stays loaded.
void UnlockablePoper::OnContinueButtonClicked() {
  if (currentUnlockableItemPop) {
    currentUnlockableItemPop->State = UnlockableItemPopState::Claimed;
    currentUnlockableItemPop->state_Visulize = UnlockableItemPopState::Claimed;
  }
}

// Uses the same ShowingAt test as the windows, so the saved boxes match the unlocks that will be
// shown. It has to run before the claim: a Claimed entry yields Nothing and would be skipped.
void UnlockablePoper::SaveUnlocksDue() {
  for (const UnlockableItemPop& entry : itemPops) {
    if (entry.ItemType != UnlockableItemType::LunchBox || !entry.Item) continue;
    if (entry.ShowingAt(currentMiniLvlNum) != UnlockableShowing::UnlockWithProgress) continue;
    if (auto* data = entry.Item->GetComponent<LunchBoxData>()) data->SaveUnlockedLunchBox();
  }
}

// A claimed window closes with the fade raised, while a progress step leaves none, so the next
// window lowers it only if it is showing. A ScreenFader must exist in the scene.
void UnlockablePoper::ClearFade() {
  ScreenFader* fader = ScreenFader::Instance();
  if (fader->State() == ScreenFaderState::Showing) fader->UnShowScreenFade();
}

// Resetting to none matters for entries shown before: ChangeState ignores a repeated state, so an
// entry still marked Unlocked would not raise its event again. The stored pointer aims into
// itemPops.
void UnlockablePoper::MakeCurrent(UnlockableItemPop& entry) {
  currentUnlockableItemPop = &entry;
  entry.ChangeState(UnlockableItemPopState::none);
}

void UnlockablePoper::ShowItem(UnlockableItemPop& entry, bool shown) {
  if (entry.Item) entry.Item->SetActive(shown);
}

engine::Routine UnlockablePoper::ShowPopUps() {
  currentIndex = 0;
  s_PopupsOpned_event.Invoke();
  while (currentIndex < static_cast<int>(itemPops.size())) {
    // This reference, like the current entry pointer, is used across waits that can last until the
    // player acts. Adding or removing entries in itemPops meanwhile would leave both dangling.
    UnlockableItemPop& entry = itemPops[currentIndex];
    const UnlockableShowing showing = entry.ShowingAt(currentMiniLvlNum);
    if (showing != UnlockableShowing::Nothing) {
      Unlockable* window = entry.Item ? entry.Item->GetComponent<Unlockable>() : nullptr;
      UnlockableProgressBar* bar = entry.Item ? entry.Item->GetComponent<UnlockableProgressBar>() : nullptr;
      // A miswired entry is the scene's mistake, not the player's: the windows stop here and the
      // closing events still let the day go on.
      if (!window || (showing != UnlockableShowing::Announcement && !bar)) {
        engine::Log::Error("unlockable entry \"{}\" has no {}; no more unlock windows after this level", entry.Name,
                           window ? "UnlockableProgressBar" : "Unlockable window");
        break;
      }
      if (showing == UnlockableShowing::Announcement) {
        co_await ShowAnnouncement(entry, *window);
      } else if (showing == UnlockableShowing::ProgressStep) {
        co_await ShowProgressStep(entry, *bar);
      } else {
        co_await ShowUnlock(entry, *window, *bar);
      }
    }
    ++currentIndex;
    if (currentIndex >= static_cast<int>(itemPops.size())) break;
    // Entries are spaced by a frame, including those that showed nothing; the check above spares
    // the last one this wait.
    co_await engine::NextFrame();
  }
  // An empty list still ends with the closing events: the day flow waits for them.
  co_await engine::Seconds(0.1f);
  s_AllPopupsClosed_event.Invoke();
  s_NoPopupsToShow.Invoke(true);
  engine::Log::Debug("Test");
  co_await engine::NextFrame();
}

// Shows a window without a bar. The entry type selects which groups of the window are switched on,
// and the routine then sleeps until the continue button marks the entry Claimed.
engine::Routine UnlockablePoper::ShowAnnouncement(UnlockableItemPop& entry, Unlockable& window) {
  ClearFade();
  co_await engine::Seconds(0.1f);
  MakeCurrent(entry);
  ShowItem(entry, true);
  s_NoPopupsToShow.Invoke(false);
  window.PlayUnlockedFB();
  switch (entry.ItemType) {
    case UnlockableItemType::ThemedLevel:
      window.Enable_BG_Elements_Themed(true);
      window.Enable_Item_Themed(true);
      window.Enable_3D_ThemeBox(true);
      // A themed level that is played only after a video is offered the way a special one is;
      // with the regular buttons alone the level could never be unlocked.
      if (window.isRvOnlyPlay) {
        window.Enable_Buttons_RV(true);
      } else {
        window.Enable_Buttons_Regular(true);
      }
      break;
    case UnlockableItemType::SpecialCharacter:
      if (window.isRvOnlyPlay) {
        window.Enable_BG_Elements_SpecialLvlRvs(true);
        window.Enable_Item_SpecialLvlRvs(true);
        window.Enable_Buttons_RV(true);
      }
      break;
    case UnlockableItemType::LunchBoxCustomize:
      window.Enable_BG_Elements_LBCustomize(true);
      window.Enable_3D_PopupLB(true);
      window.Enable_Buttons_RV(true);
      break;
    default:
      break;
  }
  co_await engine::Until([&entry] { return entry.State == UnlockableItemPopState::Claimed; });
  ScreenFader::Instance()->ShowScreenFade();
  co_await engine::Seconds(0.45f);
  ShowItem(entry, false);
}

// Needs no claim: the bar's own filled state ends the wait. For ShowFrom 1 and UnlockAtLvl 3,
// level 1 fills to 33 % and level 2 continues from there to 67 %.
engine::Routine UnlockablePoper::ShowProgressStep(UnlockableItemPop& entry, UnlockableProgressBar& bar) {
  ClearFade();
  MakeCurrent(entry);
  ShowItem(entry, true);
  // The target goes in before Opened, since a bar left Closed by an earlier step starts moving
  // again as soon as its state changes.
  bar.SetTargetFill(entry.ShowFrom, entry.UnlockAtLvl, currentMiniLvlNum);
  bar.EnableProgressBar();
  bar.ChangeState(UnlockableProgressBarState::Opened);
  s_NoPopupsToShow.Invoke(true);
  engine::Ref<UnlockableProgressBar> watched(&bar);
  co_await engine::Until([&watched] { return !watched || watched->State() == UnlockableProgressBarState::filled; });
  co_await engine::Seconds(0.35f);
  // Only Claimed silences an entry, so a locked one is still due at the next mini level.
  entry.ChangeState(UnlockableItemPopState::locked);
  bar.DisableProgressBAr();
  bar.ChangeState(UnlockableProgressBarState::Closed);
  ShowItem(entry, false);
}

// Fills the bar to the end, swaps it for the window's content, lets a possible interstitial finish
// and only then waits for the claim. The order keeps the bar and the reveal from sharing the
// window.
engine::Routine UnlockablePoper::ShowUnlock(UnlockableItemPop& entry, Unlockable& window, UnlockableProgressBar& bar) {
  ClearFade();
  MakeCurrent(entry);
  ShowItem(entry, true);
  s_NoPopupsToShow.Invoke(false);
  bar.SetTargetFill(entry.ShowFrom, entry.UnlockAtLvl, currentMiniLvlNum);
  bar.EnableProgressBar();
  bar.ChangeState(UnlockableProgressBarState::Opened);
  engine::Ref<UnlockableProgressBar> watched(&bar);
  // At UnlockAtLvl the target is 100 %, so the state to wait for is filledCompletely, not the
  // filled of a progress step.
  co_await engine::Until(
      [&watched] { return !watched || watched->State() == UnlockableProgressBarState::filledCompletely; });
  co_await engine::Seconds(0.35f);
  // This is the change that raises s_Unlocked_event; progress steps and announcements do not reach
  // it.
  if (bar.State() == UnlockableProgressBarState::filledCompletely) entry.ChangeState(UnlockableItemPopState::Unlocked);
  bar.DisableProgressBAr();
  bar.ChangeState(UnlockableProgressBarState::Closed);
  window.PlayUnlockedFB();
  if (window.isRvOnlyPlay && entry.ItemType == UnlockableItemType::SpecialCharacter) {
    window.Enable_BG_Elements_SpecialLvlRvs(true);
    window.Enable_Item_SpecialLvlRvs(true);
    window.Enable_Buttons_RV(true);
  } else {
    window.Enable_BG_Elements(true);
    window.Enable_Item(true);
    window.Enable_Buttons_Regular(true);
  }
  ZorvAdsManager::showOriginAds(nullptr, ZorvAdsManager::load_msg);

  GameManager* game = GameManager::Instance();
  auto* ads = AdPlaySequenceSystem::Instance();
  // Both branches end by setting UnHaltTheGame, at once or when the ad sequence calls back, so the
  // single wait below serves either case.
  if (ads->ShowInterAds) {
    ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted(1.0f, "unlockedItem", [] {
      GameManager::Instance()->ChangeHaltState(GameHaltState::UnHaltTheGame);
    }));
  } else {
    game->ChangeHaltState(GameHaltState::UnHaltTheGame);
  }
  co_await engine::Until([] { return GameManager::Instance()->HaltState == GameHaltState::UnHaltTheGame; });
  // The halt state is shared, and leaving UnHaltTheGame in it would let the next such wait pass
  // before its ad had run.
  GameManager::Instance()->ChangeHaltState(GameHaltState::none);

  // A continue click during the halt wait is not lost: State is already Claimed and this wait ends
  // immediately.
  co_await engine::Until([&entry] { return entry.State == UnlockableItemPopState::Claimed; });
  ScreenFader::Instance()->ShowScreenFade();
  co_await engine::Seconds(0.45f);
  // A lunch box's unlock was saved with the payout of this mini level (SaveUnlocksDue).
  ShowItem(entry, false);
  ZorvAdsManager::hideOriginAds(ZorvAdsManager::load_msg);
}

}  // namespace game
