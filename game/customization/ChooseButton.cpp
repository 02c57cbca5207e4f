/*
 * Carries a tap through to a choice. ChooseButtonClicked calls Choose at once on an open tile; on
 * a locked one it starts a rewarded video, and OnVideoFinished calls Choose later if the reward
 * was granted. Choose raises the shared event first and the local one last, so the marks are
 * settled before the neighbouring component acts.
 */
#include "game/customization/ChooseButton.h"

#include "engine/facilities/Feedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/customization/PlaceStickers.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/monetization/ZorvAdsManager.h"

namespace game {

void ChooseButton::OnEnable() {
  isRvWatched = false;
  outline = GetComponentInChildren<engine::Outline>(true);
  s_OnChooseButtonClick_event.Add(this, &ChooseButton::DisableSelectionImage);
  s_OnChooseButtonClick_event.Add(this, &ChooseButton::DisableOutline);
  PlaceStickers::s_ClearButtonClicked_event.Add(this, &ChooseButton::DisableSelectionImage);
  PlaceStickers::s_ClearButtonClicked_event.Add(this, &ChooseButton::DisableOutline);
  PlaceStickers::s_UndoButtonClickedInitial_event.Add(this, &ChooseButton::DisableSelectionImage);
  PlaceStickers::s_UndoButtonClickedInitial_event.Add(this, &ChooseButton::DisableOutline);
  // The badge is shown as if a video were ready; the tap asks the ad layer for real.
  OnRewardAdReady(true);
}

void ChooseButton::OnDisable() {
  s_OnChooseButtonClick_event.Remove(this, &ChooseButton::DisableSelectionImage);
  s_OnChooseButtonClick_event.Remove(this, &ChooseButton::DisableOutline);
  PlaceStickers::s_ClearButtonClicked_event.Remove(this, &ChooseButton::DisableSelectionImage);
  PlaceStickers::s_ClearButtonClicked_event.Remove(this, &ChooseButton::DisableOutline);
  PlaceStickers::s_UndoButtonClickedInitial_event.Remove(this, &ChooseButton::DisableSelectionImage);
  PlaceStickers::s_UndoButtonClickedInitial_event.Remove(this, &ChooseButton::DisableOutline);
  // The handlers are gone by now, so a choice made elsewhere while this tile is hidden would not
  // reach it. Without clearing the marks here it could come back still marked.
  DisableOutline();
  DisableSelectionImage();
}

void ChooseButton::Start() {
  // The default choice takes the same path as a tap, so a halted game or a lock stops it too.
  if (isDeafult) ChooseButtonClicked();
  // Set after the default choice on purpose: an impression or a click logged before this point
  // carries the name the tile had before.
  if (type == ChooseButtonType::LunchBoxColorButton) rvLocationName = kColorLocation;
  if (type == ChooseButtonType::StickerButton) rvLocationName = kStickerLocation;
}

void ChooseButton::OnRewardAdReady(bool available) {
  // Open tiles leave here, which keeps their badges untouched and logs no impression for them.
  if (!Locked()) return;
  if (TryNoRv_Gobj) TryNoRv_Gobj->SetActive(!available);
  if (TryRv_Gobj) TryRv_Gobj->SetActive(available);
  if (available) LogRv("rvImpression", true);
}

void ChooseButton::ChooseButtonClicked() {
  if (GameManager::Instance()->IsHalted()) {
    Play(chooseButton_FB);
    return;
  }
  if (Locked()) {
    if (LumoManager::Instance()->IsRewardAdReady(ZorvAdsManager::choose)) {
      LogRv("rvClicked", true);
      auto* ads = AdPlaySequenceSystem::Instance();
      engine::Ref<ChooseButton> self(this);
      // The coroutine runs on the ad system rather than on this tile, so the tile may be gone when
      // the video ends; the callback tests its reference before using it.
      ads->StartCoroutine(ads->AdSequenceRV_ActionCompleted(0.5f, ZorvAdsManager::choose, [self] {
        if (self) self->OnVideoFinished();
      }));
    } else {
      Play(adNotReady_FB);
    }
    Play(chooseButton_FB);
    return;
  }
  Choose();
  Play(chooseButton_FB);
}

void ChooseButton::OnVideoFinished() {
  // Reaching this callback does not prove that a reward was earned; CanReward decides. Without it
  // the tile stays locked and can be tapped again.
  if (!AdPlaySequenceSystem::Instance()->CanReward) return;
  LogRv("rvWatched", false);
  Choose();
  isRvWatched = true;
  if (TryRv_Gobj) TryRv_Gobj->SetActive(false);
  if (TryNoRv_Gobj) TryNoRv_Gobj->SetActive(false);
}

void ChooseButton::Choose() {
  // This tile listens to the shared event as well, so its own marks go off here. Marking it before
  // the event would wipe the new marks at once.
  s_OnChooseButtonClick_event.Invoke();
  if (useSelectionImage) EnableSelectionImage();
  if (useOutline) EnableOutline();
  LocalClickShare_event.Invoke();
}

void ChooseButton::EnableSelectionImage() {
  if (!m_Selected_image) return;
  // Tiles laid out with their mark switched off as an object show it as well.
  m_Selected_image->GetGameObject()->SetActive(true);
  m_Selected_image->SetEnabled(true);
}

void ChooseButton::DisableSelectionImage() {
  if (m_Selected_image) m_Selected_image->SetEnabled(false);
}

void ChooseButton::EnableOutline() {
  if (outline) outline->SetEnabled(true);
}

void ChooseButton::DisableOutline() {
  if (outline) outline->SetEnabled(false);
}

void ChooseButton::LogRv(const char* event, bool withAdReady) {
  // Starts from an empty set each time; otherwise the adReady of an rvClicked would still be there
  // when rvWatched is logged.
  parameters = AnalyticsParams{};
  parameters["location"] = rvLocationName;
  if (withAdReady) parameters["adReady"] = 1;
  parameters["lastMissionID"] = SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum();
  LumoAnalyticsService::LogCustomEvent(event, parameters);
}

void ChooseButton::Play(const engine::Ref<engine::Feedback>& feedback) {
  if (feedback) feedback->Play();
}

}  // namespace game
