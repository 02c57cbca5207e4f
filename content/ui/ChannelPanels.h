#pragma once
// The channel's in-play panel of a day scene (its pause button, shown once the box is played),
// the pause dialog behind it, whose exit gives the box up and reloads the day, the
// confirmation some channels put before undo and reset, and the bonus panel that pays for a
// second video.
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

// Builds them on canvases of their own under the panels' holder and hands it the game panel and
// the bonus panel.
void BuildChannelPanels(game::VoskGameManager& holder);

}  // namespace content
