#pragma once
// The channel's in-play panel of a day scene (its pause button, shown once the box is played),
// the pause dialog behind it, whose exit gives the box up and reloads the day, the
// confirmation some channels put before undo and reset, and the bonus panel that pays for a
// second video.
namespace engine {
class Transform;
}
namespace game {
class VoskGameManager;
}

namespace content {

inline constexpr const char* kPauseButtonName = "GamePanelPauseButton";
inline constexpr const char* kPauseExitButtonName = "PauseExitButton";
inline constexpr const char* kPauseCancelButtonName = "PauseCancelButton";
inline constexpr const char* kConfirmOkButtonName = "ConfirmOkButton";
inline constexpr const char* kConfirmCancelButtonName = "ConfirmCancelButton";
inline constexpr const char* kBonusOkButtonName = "BonusPanelOkButton";
inline constexpr const char* kServiceContactName = "OppoChannelSetting";
inline constexpr const char* kFeedbackEmailName = "VivoEmailAddressText";
inline constexpr const char* kSettingsQuitButtonName = "SettingsQuitButton";
inline constexpr const char* kExitPanelName = "ExitPanel";
inline constexpr const char* kExitPanelSureButtonName = "ExitPanelSureButton";
inline constexpr const char* kExitPanelCancelButtonName = "ExitPanelCancelButton";
inline constexpr const char* kMoreGamesButtonName = "MoreGameBtn";
// What the development build shows where the channel gives no contact or address.
inline constexpr const char* kEditorServiceContact = "800088888";
inline constexpr const char* kEditorFeedbackEmail = "feedback@bentodays.example";

// Builds them on canvases of their own under the panels' holder and hands it the game panel and
// the bonus panel.
void BuildChannelPanels(game::VoskGameManager& holder);

// The settings' channel lines (customer-service contact, feedback address) in its card, and the
// quit button beside its done button, with the confirmation it opens over the whole pop-up.
void BuildSettingsChannelParts(engine::Transform* settingsCard, engine::Transform* settingsPopup);
// The start screen's more-games button, kept on channels that have a game list.
void BuildMoreGamesButton(engine::Transform* startScreen);

}  // namespace content
