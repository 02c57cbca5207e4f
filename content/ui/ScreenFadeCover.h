#pragma once
// The screen fader of the main scene: a soft cream cover above the day and its screens that fades
// in between boxes and out again when the next box shows.
namespace engine {
class Transform;
}
namespace game {
class ScreenFader;
}

namespace content {

inline constexpr float kFadeInSeconds = 0.35f;
inline constexpr float kFadeOutSeconds = 0.45f;

game::ScreenFader* BuildScreenFader(engine::Transform* parent = nullptr);

}  // namespace content
