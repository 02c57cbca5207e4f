#pragma once
// The channel's in-play panel of a day scene (its pause button, shown once the box is played),
// the pause dialog behind it, whose exit gives the box up and reloads the day, and the
// confirmation some channels put before undo and reset.
namespace game {
class VoskGameManager;
}

namespace content {

inline constexpr const char* kPauseButtonName = "GamePanelPauseButton";
inline constexpr const char* kPauseExitButtonName = "PauseExitButton";
inline constexpr const char* kPauseCancelButtonName = "PauseCancelButton";
inline constexpr const char* kConfirmOkButtonName = "ConfirmOkButton";
inline constexpr const char* kConfirmCancelButtonName = "ConfirmCancelButton";

// Builds them on a canvas of their own under the panels' holder and hands it the game panel.
void BuildChannelPanels(game::VoskGameManager& holder);

}  // namespace content
