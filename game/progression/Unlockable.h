/*
 * Leaves the choice of groups to the caller: each Enable method switches its own group and hides
 * no other. Only Enable_Buttons_RV does more, as it also starts the offer. Results leave through
 * static events, so listeners need no reference to a window, but they also can't tell from the
 * event which window raised it.
 */
#pragma once
// The unlock window of one entry: its background and item groups for each kind of entry, the
// continue button, and the rewarded offer (watch a video, or skip) for optional levels.
#include "engine/core/Engine.h"
#include "engine/facilities/Feedback.h"
#include "engine/ui/Button.h"
#include "game/core/MiniLevelState.h"
#include "game/monetization/LumoAnalyticsService.h"

namespace game {

class Unlockable : public engine::Behaviour {
 public:
  // Seconds from arming the offer to showing the skip button.
  static constexpr float skipButtonEnableDelay = 0.25f;
  static constexpr const char* kRewardPlacement = "skin_mfzs";

  // Comes last when an offer ends, after one of the four outcome events below;
  // Continue_Button_Clicked raises it without any of them.
  static inline engine::Event<> s_ContinueButtonClicked_event;
  // An offer that ends raises one of these four: the LBCustomization pair when RvLocation is
  // LunchBoxCustomize, the OptionalLvl pair for every other value.
  static inline engine::Event<> s_OptionalLvlRewarded_event;
  static inline engine::Event<> s_OptionalLvlSkipped_event;
  static inline engine::Event<> s_LBCustomizationRewarded_event;
  static inline engine::Event<> s_LBCustomizationSkipped_event;

  engine::Ref<engine::GameObject> canvas_BG_Elements_Gobj, canvas_Item_Gobj;
  engine::Ref<engine::GameObject> canvas_Buttons_Regular_Gobj, canvas_Buttons_RV_Gobj;
  engine::Ref<engine::GameObject> canvas_BG_Elements_Themed_Gobj, canvas_Item_Themed_Gobj, themeBox;
  engine::Ref<engine::GameObject> canvas_BG_Elements_SpecialLvlRvs_Gobj, canvas_Item_SpecialLvlRvs_Gobj;
  engine::Ref<engine::GameObject> canvas_BG_Elements_LBCustomize_Gobj, threeD_Popup_LB_Gobj;
  engine::Ref<engine::Button> continue_Button, Has_NoRv_Button, Has_Rv_Button, skip_Button;
  bool isRvOnlyPlay = false;
  // Picks the outcome events and is logged as "location". Set it before Enable_Buttons_RV(true),
  // which can log an impression at once.
  MiniLevelType RvLocation = MiniLevelType::RegularLevel;
  // True while the offer is armed; OnRewardAdReady does nothing otherwise.
  bool rvButtonsEnabled = false;
  // Refilled by LogOffer for each event, so values put here beforehand are lost.
  AnalyticsParams parameters;
  engine::Ref<engine::Feedback> unlocked_FB, adNotReady_FB, adReady_FB;

  void Enable_BG_Elements(bool status) { Show(canvas_BG_Elements_Gobj, status); }
  void Enable_Item(bool status) { Show(canvas_Item_Gobj, status); }
  void Enable_Buttons_Regular(bool status) { Show(canvas_Buttons_Regular_Gobj, status); }
  void Enable_BG_Elements_Themed(bool status) { Show(canvas_BG_Elements_Themed_Gobj, status); }
  void Enable_Item_Themed(bool status) { Show(canvas_Item_Themed_Gobj, status); }
  void Enable_3D_ThemeBox(bool status) { Show(themeBox, status); }
  void Enable_BG_Elements_SpecialLvlRvs(bool status) { Show(canvas_BG_Elements_SpecialLvlRvs_Gobj, status); }
  void Enable_Item_SpecialLvlRvs(bool status) { Show(canvas_Item_SpecialLvlRvs_Gobj, status); }
  void Enable_BG_Elements_LBCustomize(bool status) { Show(canvas_BG_Elements_LBCustomize_Gobj, status); }
  void Enable_3D_PopupLB(bool status) { Show(threeD_Popup_LB_Gobj, status); }
  void Enable_Buttons_RV(bool status);
  void PlayUnlockedFB();

  void Continue_Button_Clicked();
  // Only plays the not-ready feedback; the offer stays open and no event is raised.
  void Has_NORV_Button_Clicked();
  void Has_RV_Button_Clicked();
  void Skip_Button();
  void OnRewardAdReady(bool available);

 protected:
  void OnDisable() override;

 private:
  // An empty reference is skipped, so a window may leave out groups it doesn't use.
  static void Show(const engine::Ref<engine::GameObject>& group, bool status) {
    if (group) group->SetActive(status);
  }
  // Switches the button's whole object, while SetInteractable leaves it in view and only stops
  // presses.
  static void ShowButton(const engine::Ref<engine::Button>& button, bool status) {
    if (button) button->GetGameObject()->SetActive(status);
  }
  static void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
  }
  void EnableButtons();
  void DisableButtons();
  // Runs when the ad sequence calls back, whether or not a reward was earned.
  void OnRewardedVideoDone();
  void LogOffer(const char* event, bool withAdReady);
  engine::Routine EnableSkipButtonLater();
};

}  // namespace game
