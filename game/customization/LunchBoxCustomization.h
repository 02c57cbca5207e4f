#pragma once
// Decorating a box: choose one of the unlocked models (paying 75 coins or watching a video), then
// its colour, then its stickers. Entered from the start screen's customise button, or at once for
// the box of the current mini level when the player earned a customisation level in an unlock
// window. Shows one stage panel at a time and the box being decorated.
#include "engine/core/Engine.h"
#include "game/customization/LBCustomizationState.h"
#include "game/lunchbox/LunchBoxType.h"
#include "game/monetization/LumoAnalyticsService.h"

#include <vector>

namespace engine {
class Button;
class Feedback;
}  // namespace engine

namespace game {

class LunchBoxCustomization : public engine::Behaviour {
 public:
  static inline engine::Event<LBCustomizationState> s_OnLBCustomizationState_event;
  static inline engine::Event<> s_LunchBoxExitButton_event;

  static constexpr int requiredCoinsToCustomize = 75;
  static inline int s_requiredCoinsToCustomize = requiredCoinsToCustomize;
  static constexpr const char* kRewardPlacement = "skin_mfzs";
  static constexpr const char* kInterstitialPlacement = "customize";
  static constexpr const char* kAnalyticsLocation = "Customize";
  static constexpr float kEnterFromStartScreenDelay = 1.0f;
  static constexpr float kLevelEntryDelay = 0.1f;
  static constexpr float kBackToColorsDelay = 0.1f;
  static constexpr float kRewardedDelay = 0.5f;

  // Scene data. Every model of the customisation area, each with its LunchBoxData.
  std::vector<engine::Ref<engine::GameObject>> allLunchBoxes;
  // The unlocked ones in the order of allLunchBoxes; the list only grows.
  std::vector<engine::Ref<engine::GameObject>> unlockedLunchBoxes;
  LBCustomizationState State = LBCustomizationState::none;
  engine::Ref<engine::GameObject> selectLunchBox_Gobj;
  engine::Ref<engine::GameObject> LunchBoxColorSelector_Gobj;
  engine::Ref<engine::GameObject> placeStickers_Gobj;
  engine::Ref<engine::GameObject> exitButtoncanvas_Gobj;
  engine::Ref<engine::Button> customizeByCoins_Button;
  engine::Ref<engine::Button> customize_Rv_Button;
  engine::Ref<engine::Button> customize_NoRv_Button;
  engine::Ref<engine::Feedback> adNotReady_FB;
  engine::Ref<engine::Feedback> backButton_FB;
  AnalyticsParams parameters;
  LunchBoxType CurrentLunchBoxTypeInLevel = LunchBoxType::none;
  bool canPlayItAsLevel = false;

  void ChangeState(LBCustomizationState state, float delay);

  void Customize_ByCoins_Button_Clicked();
  void Customize_Rv_Button_Clicked();
  void Customize_NoRv_Button_Clicked();
  void LBCustomizationExit_Button_Clicked();

  void OnLbCustomizeButtonClicked();
  void SetCurrentLunchBoxTypeInLevel(LunchBoxType type);
  void SendOptionalLvlCompleted();
  void OnStickersOkButton();
  void OnNewLevelStart();

  void FilterUnlockedLunchBoxes();
  void CheckButtons();
  // The unlocked box of `type`, or null.
  engine::GameObject* UnlockedBoxOfType(LunchBoxType type) const;
  void HideUnlockedBoxes();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine DelayChangeState(LBCustomizationState state, float delay);
  void SetUpStage();
  void ShowStagePanel(const engine::Ref<engine::GameObject>& panel);
  void HideStagePanels();
  void ShowBackButton(bool shown);
  void RegisterDefaultUnlockedBoxes();
  void PayAndGoOn();
  void OnCustomizeVideoDone();
  void LogOptionalLevel(const char* eventName);
  AnalyticsParams& Offer(bool withAdReady);
};

}  // namespace game
