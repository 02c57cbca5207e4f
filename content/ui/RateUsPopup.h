#pragma once
// The rate-us prompt with its five stars, and the thank-you pop-up with its 250 coins.
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
namespace game {
class RateUsPopupManager;
}

namespace content {

inline constexpr const char* kRateUsPromptName = "RateUsPrompt";
inline constexpr const char* kRateUsRateButtonName = "RateUsRateButton";
inline constexpr const char* kRateUsCloseButtonName = "RateUsCloseButton";
inline constexpr const char* kRateUsRewardName = "RateUsReward";
inline constexpr const char* kRateUsClaimButtonName = "RateUsClaimButton";

// `startScreenButton` opens the prompt; it is offered by itself on `startScreen`.
game::RateUsPopupManager* BuildRateUsPopup(engine::Transform* parent, engine::Button* startScreenButton,
                                           engine::GameObject* startScreen);

}  // namespace content
