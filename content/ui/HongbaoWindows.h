#pragma once
// The red-packet overlay and its floating message, registered as the resources the game makes
// them from, and the cash-out entry button of the day scenes with its tapping finger.
namespace engine {
class Transform;
}

namespace content {

inline constexpr const char* kHongbaoClaimButtonName = "HongbaoClaimButton";
inline constexpr const char* kTixianCloseButtonName = "TixianCloseButton";
inline constexpr const char* kTixianSuggButtonName = "TixianSuggButton";
inline constexpr const char* kTixianDescButtonName = "TixianDescButton";
inline constexpr const char* kTixianCashOutButtonName = "TixianCashOutButton";
inline constexpr const char* kTixianEntryButtonName = "ButtonTixian";
inline constexpr const char* kFloatTipTextName = "FloatTipText";

// "HongbaoStarterCanvas" and "HongbaoStarterFloatTipCanvas".
void RegisterHongbaoResources();
// The entry button, pinned under the coin counter of `canvas` (a screen canvas).
void BuildTixianButton(engine::Transform* canvas);

}  // namespace content
