/*
 * Drives the decorating flow: it lists the unlocked boxes, moves between the stages and charges
 * coins or a rewarded video for the step from the chooser to the colours. Stage changes go through
 * ChangeState, whose coroutine waits, stores State, raises the state event and lets SetUpStage
 * switch the panels, so State holds the old stage until the delay is over. A level can also enter
 * directly at the colours when canPlayItAsLevel is set. Ad callbacks arrive late and test State
 * again before moving on.
 */
#include "game/customization/LunchBoxCustomization.h"

#include "engine/facilities/Feedback.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/customization/PlaceStickers.h"
#include "game/lunchbox/LunchBoxData.h"
#include "game/monetization/AdPlaySequenceSystem.h"
#include "game/monetization/LumoManager.h"
#include "game/ui/StartScreenUI.h"

#include <algorithm>

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

void Play(const engine::Ref<engine::Feedback>& feedback) {
  if (engine::Feedback* f = feedback.Get()) f->Play();
}

// Null for an empty reference as well as for a box without LunchBoxData, so callers test the
// result before reading it.
LunchBoxData* DataOf(const engine::Ref<engine::GameObject>& box) {
  engine::GameObject* object = box.Get();
  return object ? object->GetComponent<LunchBoxData>() : nullptr;
}

int SavedGlobalLevel() { return engine::PlayerPrefs::GetInt(SimpleSaveSystem::s_GlobalLvlNumber_Key, 1); }

}  // namespace

void LunchBoxCustomization::Awake() { FilterUnlockedLunchBoxes(); }

void LunchBoxCustomization::OnEnable() {
  RegisterDefaultUnlockedBoxes();
  // A copy of the manager's flag, refreshed in OnNewLevelStart and cleared once the customisation
  // is completed.
  canPlayItAsLevel = GameManager::Instance()->CanCustomizeLB;
  StartScreenUI::s_LBCustomizeButtonClicked_event.Add(this, &LunchBoxCustomization::OnLbCustomizeButtonClicked);
  LevelManager::s_CurrentLunchBoxType_event.Add(this, &LunchBoxCustomization::SetCurrentLunchBoxTypeInLevel);
  // Completion is logged before the back button goes, as the flow reports it.
  PlaceStickers::s_StickersOkButtonClicked_event.Add(this, &LunchBoxCustomization::SendOptionalLvlCompleted);
  PlaceStickers::s_StickersOkButtonClicked_event.Add(this, &LunchBoxCustomization::OnStickersOkButton);
  LevelManager::s_NewLevelStart_event.Add(this, &LunchBoxCustomization::OnNewLevelStart);
}

void LunchBoxCustomization::OnDisable() {
  StartScreenUI::s_LBCustomizeButtonClicked_event.Remove(this, &LunchBoxCustomization::OnLbCustomizeButtonClicked);
  LevelManager::s_CurrentLunchBoxType_event.Remove(this, &LunchBoxCustomization::SetCurrentLunchBoxTypeInLevel);
  PlaceStickers::s_StickersOkButtonClicked_event.Remove(this, &LunchBoxCustomization::SendOptionalLvlCompleted);
  PlaceStickers::s_StickersOkButtonClicked_event.Remove(this, &LunchBoxCustomization::OnStickersOkButton);
  LevelManager::s_NewLevelStart_event.Remove(this, &LunchBoxCustomization::OnNewLevelStart);
}

// The default boxes are registered in OnEnable, after the pass made in Awake, so the list is
// filtered once more here.
void LunchBoxCustomization::Start() { FilterUnlockedLunchBoxes(); }

void LunchBoxCustomization::RegisterDefaultUnlockedBoxes() {
  for (const auto& box : allLunchBoxes) {
    LunchBoxData* data = DataOf(box);
    if (data && data->IsdefaultUnlocked) SimpleSaveSystem::Instance()->Register_IsDefaultUnlocked_LunchBoxe(data->UnlockedKey());
  }
}

void LunchBoxCustomization::FilterUnlockedLunchBoxes() {
  // A model unlocked later takes its place in the order of allLunchBoxes, so the chooser's arrows
  // always walk the models in one order.
  std::size_t position = 0;
  // Say allLunchBoxes holds boxes 1 to 4, the list holds 1 and 3, and box 2 has just been
  // unlocked. Box 1 sets position to 1, box 2 goes in at index 1 and moves position to 2, box 3 is
  // then found at index 2 and moves it to 3, and box 4, still locked, is skipped. A pass only
  // adds, so repeating it changes nothing.
  for (const auto& box : allLunchBoxes) {
    const auto listed = std::find_if(unlockedLunchBoxes.begin(), unlockedLunchBoxes.end(),
                                     [&](const auto& unlocked) { return unlocked.Get() == box.Get(); });
    if (listed != unlockedLunchBoxes.end()) {
      position = static_cast<std::size_t>(listed - unlockedLunchBoxes.begin()) + 1;
      continue;
    }
    LunchBoxData* data = DataOf(box);
    if (!data || !SimpleSaveSystem::Instance()->Get_IsLunchBoxUnlocked(data->UnlockedKey())) continue;
    // Inserting can move the vector's storage, which is why the search above starts afresh for
    // each box instead of keeping an iterator.
    unlockedLunchBoxes.insert(unlockedLunchBoxes.begin() + static_cast<std::ptrdiff_t>(position++), box);
  }
}

// Looks through the unlocked boxes alone, so null can also mean that the box exists but is still
// locked.
engine::GameObject* LunchBoxCustomization::UnlockedBoxOfType(LunchBoxType type) const {
  for (const auto& box : unlockedLunchBoxes) {
    LunchBoxData* data = DataOf(box);
    if (data && data->Type == type) return box.Get();
  }
  return nullptr;
}

void LunchBoxCustomization::HideUnlockedBoxes() {
  for (const auto& box : unlockedLunchBoxes) Show(box, false);
}

// Returns before the stage has changed. A request already waiting is not cancelled; if two
// overlap, the one whose delay ends last sets the stage.
void LunchBoxCustomization::ChangeState(LBCustomizationState state, float delay) {
  StartCoroutine(DelayChangeState(state, delay));
}

engine::Routine LunchBoxCustomization::DelayChangeState(LBCustomizationState state, float delay) {
  co_await engine::Seconds(delay);
  if (State != state) State = state;
  // Raised even if the stage is the same as before, so that entering it again still refreshes the
  // listeners and the panels. State is stored first, so a listener that reads it sees the new
  // stage.
  s_OnLBCustomizationState_event.Invoke(State);
  SetUpStage();
}

void LunchBoxCustomization::SetUpStage() {
  switch (State) {
    case LBCustomizationState::none:
      HideUnlockedBoxes();
      HideStagePanels();
      ShowBackButton(false);
      break;
    case LBCustomizationState::SelectLunchBox:
      ShowStagePanel(selectLunchBox_Gobj);
      CheckButtons();
      SetInteractable(customizeByCoins_Button, true);
      SetInteractable(customize_Rv_Button, true);
      SetInteractable(customize_NoRv_Button, true);
      break;
    case LBCustomizationState::SelectColor:
      ShowStagePanel(LunchBoxColorSelector_Gobj);
      // LBCustomizationExit_Button_Clicked has no step back from the colours, so the button is
      // hidden for this stage.
      ShowBackButton(false);
      break;
    case LBCustomizationState::PlaceStikers:
      ShowBackButton(true);
      ShowStagePanel(placeStickers_Gobj);
      break;
  }
}

void LunchBoxCustomization::HideStagePanels() {
  Show(selectLunchBox_Gobj, false);
  Show(LunchBoxColorSelector_Gobj, false);
  Show(placeStickers_Gobj, false);
}

void LunchBoxCustomization::ShowStagePanel(const engine::Ref<engine::GameObject>& panel) {
  // Clearing all three panels first leaves at most one showing, whichever stage came before.
  HideStagePanels();
  Show(panel, true);
}

void LunchBoxCustomization::ShowBackButton(bool shown) { Show(exitButtoncanvas_Gobj, shown); }

// Fills the shared parameters member and returns a reference to it, so the result has to be used
// before the next Offer or LogOptionalLevel call overwrites it.
AnalyticsParams& LunchBoxCustomization::Offer(bool withAdReady) {
  parameters = {};
  parameters["location"] = std::string(kAnalyticsLocation);
  if (withAdReady) parameters["adReady"] = 1;
  parameters["lastMissionID"] = SavedGlobalLevel();
  return parameters;
}

void LunchBoxCustomization::CheckButtons() {
  // Coins come before video: a player who can pay sees just the coin button, and no video
  // impression is logged. With too few coins and no video ready, all three buttons are hidden.
  if (SimpleSaveSystem::Instance()->HasFunds(requiredCoinsToCustomize)) {
    ShowButton(customizeByCoins_Button, true);
    ShowButton(customize_Rv_Button, false);
    ShowButton(customize_NoRv_Button, false);
    return;
  }
  ShowButton(customizeByCoins_Button, false);
  const bool ready = LumoManager::Instance()->IsRewardAdReady(kRewardPlacement);
  ShowButton(customize_Rv_Button, ready);
  ShowButton(customize_NoRv_Button, false);
  if (ready) LumoAnalyticsService::LogCustomEvent("rvImpression", Offer(true));
}

void LunchBoxCustomization::Customize_ByCoins_Button_Clicked() {
  AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
  // With interstitials off there is no wait, so the payment and the stage change follow the tap
  // directly.
  if (!ads->ShowInterAds) {
    PayAndGoOn();
    return;
  }
  if (GameManager::Instance()->IsHalted()) return;
  // The halt lasts only until the ad answers; a second tap in the pause after it would pay twice.
  // The chooser's set-up makes the button interactable again.
  SetInteractable(customizeByCoins_Button, false);
  engine::Ref<LunchBoxCustomization> self(this);
  ads->StartCoroutine(ads->AdSequenceInter_ActionCompleted(kInterstitialPlacement, [self] {
    if (LunchBoxCustomization* flow = self.Get()) flow->PayAndGoOn();
  }));
}

void LunchBoxCustomization::PayAndGoOn() {
  // The player may have backed out of the chooser in the pause after the interstitial; a payment
  // then would take the coins and carry the stages on over the game.
  if (State != LBCustomizationState::SelectLunchBox) return;
  // The coins are taken here and not at the tap, so they go together with the step they pay for.
  SimpleSaveSystem::Instance()->DebitCoins(requiredCoinsToCustomize);
  ChangeState(LBCustomizationState::SelectColor, 0.0f);
}

void LunchBoxCustomization::Customize_Rv_Button_Clicked() {
  // Asked again because the video that was ready when the button was shown may be gone by the time
  // of the tap.
  if (!LumoManager::Instance()->IsRewardAdReady(kRewardPlacement)) return;
  // Locked until the sequence answers, so that a second tap cannot start another one.
  SetInteractable(customize_Rv_Button, false);
  SetInteractable(customize_NoRv_Button, false);
  LumoAnalyticsService::LogCustomEvent("rvClicked", Offer(true));
  engine::Ref<LunchBoxCustomization> self(this);
  AdPlaySequenceSystem* ads = AdPlaySequenceSystem::Instance();
  ads->StartCoroutine(ads->AdSequenceRV_ActionCompleted(kRewardedDelay, kRewardPlacement, [self] {
    if (LunchBoxCustomization* flow = self.Get()) flow->OnCustomizeVideoDone();
  }));
}

void LunchBoxCustomization::OnCustomizeVideoDone() {
  // Without a reward the player stays in the chooser and gets the buttons back for another try.
  if (!AdPlaySequenceSystem::Instance()->CanReward) {
    SetInteractable(customize_Rv_Button, true);
    SetInteractable(customize_NoRv_Button, true);
    return;
  }
  // A watched video is logged even if the player has left the chooser meanwhile; the stage test
  // below then stops the step to the colours.
  LumoAnalyticsService::LogCustomEvent("rvWatched", Offer(false));
  if (State != LBCustomizationState::SelectLunchBox) return;
  ChangeState(LBCustomizationState::SelectColor, 0.0f);
}

void LunchBoxCustomization::Customize_NoRv_Button_Clicked() { Play(adNotReady_FB); }

void LunchBoxCustomization::LBCustomizationExit_Button_Clicked() {
  if (!GameManager::Instance()->IsHalted()) {
    if (State == LBCustomizationState::PlaceStikers) {
      ChangeState(LBCustomizationState::SelectColor, kBackToColorsDelay);
      // Listeners hear this at once, while State stays PlaceStikers until the delay of the change
      // above has passed.
      s_LunchBoxExitButton_event.Invoke();
    } else if (State == LBCustomizationState::SelectLunchBox) {
      // Without 75 coins and without a video the chooser offers no way on; back is the way out.
      ChangeState(LBCustomizationState::none, 0.0f);
      GameManager::Instance()->ChangeGameState(GameState::GamePlay, kBackToColorsDelay);
    }
  }
  // Sounds for each tap, also when the game is halted or the stage has no way back.
  Play(backButton_FB);
}

void LunchBoxCustomization::OnLbCustomizeButtonClicked() {
  ChangeState(LBCustomizationState::SelectLunchBox, kEnterFromStartScreenDelay);
  ShowBackButton(true);
  // Picks up boxes unlocked since the last pass, as the chooser is about to open.
  FilterUnlockedLunchBoxes();
}

void LunchBoxCustomization::OnNewLevelStart() { canPlayItAsLevel = GameManager::Instance()->CanCustomizeLB; }

void LunchBoxCustomization::SetCurrentLunchBoxTypeInLevel(LunchBoxType type) {
  // Kept even when no customisation follows, because LogOptionalLevel builds the level's name from
  // it.
  CurrentLunchBoxTypeInLevel = type;
  FilterUnlockedLunchBoxes();
  if (!canPlayItAsLevel) return;
  engine::GameObject* box = UnlockedBoxOfType(type);
  if (!box) {
    // Switching the game away from play with no stage to follow would leave the player facing an
    // empty table; the earned customisation waits for a box that can be decorated.
    engine::Log::Warning("{} is not unlocked; its customisation level waits for an unlocked box", ToString(type));
    return;
  }
  // The game state and the stage are given the same delay so that they switch together; the box
  // itself is swapped in at once.
  GameManager::Instance()->ChangeGameState(GameState::LunchBoxCustomization, kLevelEntryDelay);
  HideUnlockedBoxes();
  box->SetActive(true);
  ChangeState(LBCustomizationState::SelectColor, kLevelEntryDelay);
  LogOptionalLevel("optionalMissionStarted");
}

void LunchBoxCustomization::LogOptionalLevel(const char* eventName) {
  parameters = {};
  // One below the saved level number: with 8 saved this sends 7, whereas Offer sends 8.
  parameters["lastMissionID"] = SavedGlobalLevel() - 1;
  parameters["optionalLevelName"] = ToString(CurrentLunchBoxTypeInLevel) + "Customize";
  parameters["optionalLevelType"] = std::string("LunchBoxCustomize");
  LumoAnalyticsService::LogCustomEvent(eventName, parameters);
}

void LunchBoxCustomization::SendOptionalLvlCompleted() {
  LogOptionalLevel("optionalLevelCompleted");
  // The copy and the manager's flag are both cleared. Clearing the copy alone would let
  // OnNewLevelStart read the old value back and offer the same customisation again.
  canPlayItAsLevel = false;
  GameManager::Instance()->OnCanLBCustomized(false);
}

void LunchBoxCustomization::OnStickersOkButton() { ShowBackButton(false); }

}  // namespace game
