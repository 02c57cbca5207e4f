#pragma once
// The screen in front of a closed box: play, the kitchen, daily-reward and customisation entries
// with their "something to do here" indicators, and the settings pop-up with the music, sound and
// vibration switches and the privacy and user-agreement links.
#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Feedback;
class Text;
}  // namespace engine

namespace game {

class StartScreenUI : public engine::Behaviour {
 public:
  static inline engine::Event<> s_PlayButtonClicked_event;
  static inline engine::Event<> s_KitchenUpgradeButtonCliked_event;
  static inline engine::Event<> s_LBCustomizeButtonClicked_event;

  static constexpr const char* kVibrationOn = "震动 : 开";
  static constexpr const char* kVibrationOff = "震动 : 关";
  static constexpr const char* kSoundOn = "音效 : 开";
  static constexpr const char* kSoundOff = "音效 : 关";
  static constexpr const char* kMusicOn = "音乐 : 开";
  static constexpr const char* kMusicOff = "音乐 : 关";
  // The entry buttons appear from this global level on.
  static constexpr int kEntryButtonsFromLevel = 4;
  static constexpr int kKitchenMaxLevel = 9;
  static constexpr int kCustomizationPrice = 75;
  static constexpr float kStateChangeDelay = 0.125f;

  // Scene data.
  engine::Ref<engine::GameObject> kitchenUpgardeButton_Gobj;
  engine::Ref<engine::GameObject> dailyRewardButton_Gobj;
  engine::Ref<engine::GameObject> upgradeIndicator_KitchenButton_Gobj;
  engine::Ref<engine::GameObject> upgradeIndicator_LunchBoxCustButton_Gobj;
  engine::Ref<engine::GameObject> upgradeIndicator_DailyReward_Gobj;
  engine::Ref<engine::GameObject> startPopup;
  engine::Ref<engine::GameObject> settingPopup;
  engine::Ref<engine::Button> privacyBtn;
  engine::Ref<engine::Button> userBtn;
  engine::Ref<engine::Button> musicBtn;
  engine::Ref<engine::Button> soundBtn;
  engine::Ref<engine::Button> hapticsBtn;
  engine::Ref<engine::Text> soundStatus_Text;
  engine::Ref<engine::Text> hapticsStatus_Text;
  engine::Ref<engine::Text> musicStatus_Text;
  engine::Ref<engine::Feedback> playButtonClicked_FB;
  // The kitchen items by their type names, which are also their saved level keys; the first
  // three are examined.
  std::vector<std::string> kitchenUpgradeItemTypes;
  int level = 0;

  void Play_Button_Clicked();
  void KitchenUpgrade_Button_Clicked();
  void DailyReward_Button_Clicked();
  void LBCustomize_Button_Clicked();
  void SettingButton_Clicked();
  void SettingsClose_Button_Clicked();
  void OnMusicBtnClick();
  void SoundOnOff_Button();
  void HapticOnOff_Button();
  void OnPrivacyBtnClick();
  void OnUserBtnClick();
  void RateUs_Button_Clicked();
  void AddCoinsButton_Clicked();

  void CheckForKitchenUpgradeIndicator();
  void CheckForLunchBoxCustomizationIndicator();
  void CheckForDailyRewardIndicator();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WriteSettingLabels();
  static bool IsHalted();
  // True for the first of the taps that leave this screen (play, the kitchen, customisation) and
  // false for every later one until the screen shows again.
  bool BeginLeaving();

  // Play hides this screen 0.1 s after the box starts zooming in, the kitchen and customisation
  // 0.125 s after their tap; a second entry tapped in between would send the box two ways at once
  // (the kitchen hides a box mid-zoom, which then never opens), so only the first counts, and the
  // daily-reward and settings pop-ups do not open over a screen that is going away.
  bool leaving_ = false;
};

}  // namespace game
