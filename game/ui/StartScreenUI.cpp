/*
 * Brings itself up to date whenever it is enabled: it clears the leaving flag, works out
 * indicators, entry buttons and setting labels, and subscribes to the daily-reward event and the
 * settings buttons. Disabling removes those subscriptions and turns the indicators off. Taps that
 * leave the screen go through BeginLeaving, so the first one wins; they raise a static event, and
 * the kitchen and customisation taps also ask GameManager for a delayed state change. Each
 * settings switch updates the save first, lets GameManager check it, then rewrites the labels from
 * the save.
 */
#include "game/ui/StartScreenUI.h"

#include "channel/CoreManager.h"
#include "engine/facilities/Feedback.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/kitchen/KitchenUpgradeItem.h"
#include "game/monetization/GamePanel.h"
#include "game/monetization/VoskGameManager.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/monetization/ZorvPushItem.h"
#include "game/progression/DailyRewardSystem.h"

#include <algorithm>

namespace game {

namespace {

void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void WriteLabel(const engine::Ref<engine::Text>& label, bool on, const char* onText, const char* offText) {
  if (label) label->SetText(on ? onText : offText);
}

}  // namespace

void StartScreenUI::OnEnable() {
  // The one place the flag is cleared: without it a screen that was left once would ignore its
  // entry buttons when shown again.
  leaving_ = false;
  CheckForKitchenUpgradeIndicator();
  CheckForLunchBoxCustomizationIndicator();
  CheckForDailyRewardIndicator();
  // Judged only on enable: at global level 3 both buttons are hidden, at level 4 they are shown.
  // The customisation button is not touched here.
  const bool entriesShown = SimpleSaveSystem::Instance()->GetCurrentGlobalLvlNum() >= kEntryButtonsFromLevel;
  SetActiveIfAny(kitchenUpgardeButton_Gobj, entriesShown);
  SetActiveIfAny(dailyRewardButton_Gobj, entriesShown);
  WriteSettingLabels();
  // All three checks run again on a daily-reward update, so a changed coin balance can light the
  // kitchen and customisation indicators while the screen stays up.
  DailyRewardSystem::s_DrUpdated_event.Add(this, &StartScreenUI::CheckForKitchenUpgradeIndicator);
  DailyRewardSystem::s_DrUpdated_event.Add(this, &StartScreenUI::CheckForLunchBoxCustomizationIndicator);
  DailyRewardSystem::s_DrUpdated_event.Add(this, &StartScreenUI::CheckForDailyRewardIndicator);
  // The settings buttons are this screen's own; the entry buttons are bound by the scene.
  if (musicBtn) musicBtn->onClick.Add(this, &StartScreenUI::OnMusicBtnClick);
  if (soundBtn) soundBtn->onClick.Add(this, &StartScreenUI::SoundOnOff_Button);
  if (hapticsBtn) hapticsBtn->onClick.Add(this, &StartScreenUI::HapticOnOff_Button);
  if (privacyBtn) privacyBtn->onClick.Add(this, &StartScreenUI::OnPrivacyBtnClick);
  if (userBtn) userBtn->onClick.Add(this, &StartScreenUI::OnUserBtnClick);
}

// Mirrors OnEnable: each handler added there is removed here, so repeated showing does not make
// one tap or event run a handler twice. A new subscription needs its line in both methods.
void StartScreenUI::OnDisable() {
  // The kitchen and customisation checks only switch their indicators on, so this is where those
  // two go off. The next OnEnable lights them again if the coins still suffice.
  SetActiveIfAny(upgradeIndicator_KitchenButton_Gobj, false);
  SetActiveIfAny(upgradeIndicator_LunchBoxCustButton_Gobj, false);
  SetActiveIfAny(upgradeIndicator_DailyReward_Gobj, false);
  DailyRewardSystem::s_DrUpdated_event.Remove(this, &StartScreenUI::CheckForKitchenUpgradeIndicator);
  DailyRewardSystem::s_DrUpdated_event.Remove(this, &StartScreenUI::CheckForLunchBoxCustomizationIndicator);
  DailyRewardSystem::s_DrUpdated_event.Remove(this, &StartScreenUI::CheckForDailyRewardIndicator);
  if (musicBtn) musicBtn->onClick.Remove(this, &StartScreenUI::OnMusicBtnClick);
  if (soundBtn) soundBtn->onClick.Remove(this, &StartScreenUI::SoundOnOff_Button);
  if (hapticsBtn) hapticsBtn->onClick.Remove(this, &StartScreenUI::HapticOnOff_Button);
  if (privacyBtn) privacyBtn->onClick.Remove(this, &StartScreenUI::OnPrivacyBtnClick);
  if (userBtn) userBtn->onClick.Remove(this, &StartScreenUI::OnUserBtnClick);
}

bool StartScreenUI::IsHalted() { return GameManager::Instance()->IsHalted(); }

// Tests and claims the flag in one step, so a caller that gets true must go through with leaving;
// nothing else on this screen accepts a leaving tap until OnEnable.
bool StartScreenUI::BeginLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

void StartScreenUI::Play_Button_Clicked() {
  // The order matters: a tap while the game is halted returns before BeginLeaving, so it does not
  // use up the one leaving tap and the button still works afterwards.
  if (IsHalted() || !BeginLeaving()) return;
  s_PlayButtonClicked_event.Invoke();
  if (playButtonClicked_FB) playButtonClicked_FB->Play();
  ZorvAdsManager::hideZorvPushItem();
  // The panel manager and its game panel are both optional; without them play still raises its
  // event and feedback.
  VoskGameManager* panels = VoskGameManager::instance.Get();
  if (panels && panels->gamePanel) panels->gamePanel->Show();
}

void StartScreenUI::KitchenUpgrade_Button_Clicked() {
  if (IsHalted() || !BeginLeaving()) return;
  s_KitchenUpgradeButtonCliked_event.Invoke();
  // The event goes out at once, while the state change is requested with a delay of 0.125 s;
  // leaving_ covers the gap against a second tap.
  GameManager::Instance()->ChangeGameState(GameState::KitchenUpgrade, kStateChangeDelay);
  ZorvPushItem::HideCurrentZorvPushItem();
  ZorvAdsManager::showInterstitial(ZorvAdsManager::activity_fail);
}

void StartScreenUI::DailyReward_Button_Clicked() {
  // Reads the flag without claiming it, because the pop-up opens over this screen and the other
  // entries must still work once it closes.
  if (IsHalted() || leaving_) return;
  DailyRewardSystem::Instance()->Enable_DailyRewardsPopUp();
  ZorvAdsManager::showInterstitial(ZorvAdsManager::extra_win);
}

void StartScreenUI::LBCustomize_Button_Clicked() {
  if (!BeginLeaving()) return;
  s_LBCustomizeButtonClicked_event.Invoke();
  GameManager::Instance()->ChangeGameState(GameState::LunchBoxCustomization, kStateChangeDelay);
}

// Swaps the start pop-up for the settings, shows the message ad and hides the push item.
// SettingsClose_Button_Clicked reverses all four steps, so a change to one belongs in the other.
void StartScreenUI::SettingButton_Clicked() {
  if (leaving_) return;
  SetActiveIfAny(settingPopup, true);
  SetActiveIfAny(startPopup, false);
  ZorvAdsManager::showOriginAds(nullptr, ZorvAdsManager::load_msg);
  ZorvPushItem::HideCurrentZorvPushItem();
}

void StartScreenUI::SettingsClose_Button_Clicked() {
  SetActiveIfAny(settingPopup, false);
  SetActiveIfAny(startPopup, true);
  ZorvAdsManager::hideOriginAds(ZorvAdsManager::load_msg);
  ZorvPushItem::ShowCurrentZorvPushItem();
}

// Rewrites all three labels from the save whichever switch was tapped, so the text cannot drift
// from the stored setting. It has to run after the Save_ call, or it would show the old value.
void StartScreenUI::WriteSettingLabels() {
  SimpleSaveSystem* save = SimpleSaveSystem::Instance();
  WriteLabel(hapticsStatus_Text, save->IsHapticOn(), kVibrationOn, kVibrationOff);
  WriteLabel(soundStatus_Text, save->IsSoundsOn(), kSoundOn, kSoundOff);
  WriteLabel(musicStatus_Text, save->IsMusicOn(), kMusicOn, kMusicOff);
}

void StartScreenUI::OnMusicBtnClick() {
  SimpleSaveSystem::Instance()->Save_MusicSetting();
  GameManager::Instance()->CheckSettings_Music();
  WriteSettingLabels();
}

void StartScreenUI::SoundOnOff_Button() {
  SimpleSaveSystem::Instance()->Save_SoundsSetting();
  GameManager::Instance()->CheckSettings_Sound();
  WriteSettingLabels();
}

void StartScreenUI::HapticOnOff_Button() {
  SimpleSaveSystem::Instance()->Save_HapticSetting();
  GameManager::Instance()->CheckSettings_Haptics();
  WriteSettingLabels();
}

void StartScreenUI::OnPrivacyBtnClick() { channel::CoreManager::OpenPrivacyPolicy(); }
void StartScreenUI::OnUserBtnClick() { channel::CoreManager::OpenUserAgreementByWeb(); }
void StartScreenUI::RateUs_Button_Clicked() { SimpleSaveSystem::Instance()->Save_RateUsShown(); }
void StartScreenUI::AddCoinsButton_Clicked() { SimpleSaveSystem::Instance()->AddCoins(); }

// Lights the kitchen indicator if at least one examined item is affordable: an item at level 3
// needs three times s_minCoinsRequired in the balance. Nothing here switches it off, and `level`
// is left holding the last examined item's level.
void StartScreenUI::CheckForKitchenUpgradeIndicator() {
  const int balance = SimpleSaveSystem::Instance()->GetSavedCoins();
  // Caps the loop at the list's real size, so a list of two items is read twice and an empty one
  // not at all. The explicit type is needed because size() and the literal 3 have different types.
  const std::size_t examined = std::min<std::size_t>(kitchenUpgradeItemTypes.size(), 3);
  for (std::size_t i = 0; i < examined; ++i) {
    level = SimpleSaveSystem::Instance()->Get_KitchenItemUpgrade_Level(kitchenUpgradeItemTypes[i]);
    if (balance >= level * KitchenUpgradeItem::s_minCoinsRequired && level <= kKitchenMaxLevel) {
      SetActiveIfAny(upgradeIndicator_KitchenButton_Gobj, true);
    }
  }
}

void StartScreenUI::CheckForLunchBoxCustomizationIndicator() {
  // The price itself is enough: 75 coins light the indicator, 74 leave it as it was.
  if (SimpleSaveSystem::Instance()->GetSavedCoins() >= kCustomizationPrice) {
    SetActiveIfAny(upgradeIndicator_LunchBoxCustButton_Gobj, true);
  }
}

void StartScreenUI::CheckForDailyRewardIndicator() {
  // Unlike the two coin checks this one writes both states, so a claimed reward can clear its
  // indicator; with no reward system present it is off.
  DailyRewardSystem* dailyRewards = DailyRewardSystem::InstanceIfAny();
  SetActiveIfAny(upgradeIndicator_DailyReward_Gobj, dailyRewards && dailyRewards->IsRewardAvailable());
}

}  // namespace game
