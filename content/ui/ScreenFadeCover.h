#pragma once
// The screen fader of the main scene: a soft cream cover above the day and its screens that fades
// in between boxes and out again when the next box shows (CoverTintPart.h: its colour).
#include "engine/math/Math.h"

namespace engine {
class Transform;
}
namespace game {
class ScreenFader;
}

namespace content {

inline constexpr float kFadeInSeconds = 0.35f;
inline constexpr float kFadeOutSeconds = 0.45f;
// The pop-ups' dusk, deeper than their dim so the box changing under it does not show.
inline constexpr engine::Color kCoverBeforePopUp = engine::Color(0.22f, 0.14f, 0.2f, 0.88f);

game::ScreenFader* BuildScreenFader(engine::Transform* parent = nullptr);

}  // namespace content
