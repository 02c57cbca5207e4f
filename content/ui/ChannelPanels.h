#pragma once
// The channel's in-play panel of a day scene (its pause button, shown once the box is played)
// and the pause dialog behind it, whose exit gives the box up and reloads the day.
namespace game {
class VoskGameManager;
}

namespace content {

inline constexpr const char* kPauseButtonName = "GamePanelPauseButton";
inline constexpr const char* kPauseExitButtonName = "PauseExitButton";
inline constexpr const char* kPauseCancelButtonName = "PauseCancelButton";

// Builds both on a canvas of their own under the panels' holder and hands it the game panel.
void BuildChannelPanels(game::VoskGameManager& holder);

}  // namespace content
