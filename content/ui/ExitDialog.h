#pragma once
// The back key's watcher and the game's own exit dialog, alive for the whole run.
namespace game {
class ExitDetector;
}

namespace content {

inline constexpr const char* kExitDialogName = "ExitView";
inline constexpr const char* kExitDialogExitButtonName = "ExitDialogExitButton";
inline constexpr const char* kExitDialogCancelButtonName = "ExitDialogCancelButton";
inline constexpr const char* kExitDialogCloseButtonName = "ExitDialogCloseButton";

game::ExitDetector* BuildExitDialog();

}  // namespace content
