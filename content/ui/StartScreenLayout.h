#pragma once
// The start screen in front of the closed box: the title, the play button, the entries to the
// kitchen, the daily rewards and the box customisation with their indicators, and the settings
// pop-up with its music, sound and vibration switches and the privacy and user-agreement links.
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
namespace game {
class StartScreenUI;
}

namespace content {

inline constexpr const char* kPlayButtonName = "PlayButton";
inline constexpr const char* kSettingsButtonName = "SettingsButton";
inline constexpr const char* kCustomizeButtonName = "CustomizeButton";
inline constexpr const char* kSettingsCloseButtonName = "SettingsCloseButton";
inline constexpr const char* kLanguageButtonName = "LanguageButton";
inline constexpr const char* kMusicButtonName = "MusicButton";
inline constexpr const char* kSoundButtonName = "SoundButton";
inline constexpr const char* kVibrationButtonName = "VibrationButton";
inline constexpr const char* kKitchenButtonName = "KitchenUpgradeButton";
inline constexpr const char* kRateUsButtonName = "RateUsButton";

struct StartScreenObjects {
  engine::GameObject* panel = nullptr;
  game::StartScreenUI* screen = nullptr;
  // Records the rating; whoever builds the rate-us prompt adds its opening to the button.
  engine::Button* rateUsButton = nullptr;
};

StartScreenObjects BuildStartScreen(engine::Transform* screens);

}  // namespace content
