#pragma once
// The back key's watcher and the game's own exit dialog.
namespace engine {
class Transform;
}
namespace game {
class ExitDetector;
}

namespace content {

inline constexpr const char* kExitDialogName = "ExitView";
inline constexpr const char* kExitDialogExitButtonName = "ExitDialogExitButton";
inline constexpr const char* kExitDialogCancelButtonName = "ExitDialogCancelButton";
inline constexpr const char* kExitDialogCloseButtonName = "ExitDialogCloseButton";

// Under the main scene's persistent object, so the back key works in every scene.
game::ExitDetector* BuildExitDialog(engine::Transform* persistent);

}  // namespace content
