#pragma once
// The celebration after every finished box: payout, emoji, three stars, the ×3 video button and
// skip. On a canvas of its own above the unlock windows and the fade cover (the windows that wait
// for the player come after it; the fade starts under it), below the ads, so a video covers it.
namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
namespace game {
class CelebrationScreenUI;
}

namespace content {

inline constexpr const char* kCelebrationRvButtonName = "CelebrationMultiplyButton";
inline constexpr const char* kCelebrationNoRvButtonName = "CelebrationMultiplyNoVideoButton";
inline constexpr const char* kCelebrationSkipButtonName = "CelebrationSkipButton";
inline constexpr const char* kCelebrationPayoutTextName = "CelebrationPayout";

game::CelebrationScreenUI* BuildCelebrationScreen(engine::Transform* parent, engine::RectTransform* coinCounter);

}  // namespace content
