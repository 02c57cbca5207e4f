#pragma once
// The unlock window of one entry: a pastel panel with its title ribbon and, by kind, the item's
// picture, a progress bar with the percentage, the continue button, and the rewarded offer (watch
// a video or skip) of optional levels, with the themed, special-level and customisation variants.
// Built hidden under the unlock canvas; the pop-up sequence shows and hides it.
#include "content/unlocks/UnlockList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Seconds of the pop of the item's picture when it is shown; its end plays the item's effects.
inline constexpr float kUnlockRevealSeconds = 0.55f;

// `canvas` is the unlock canvas; the window covers it. The object carries an Unlockable, an
// UnlockableProgressBar when the entry has a bar, the item component of its kind and, for a box,
// its LunchBoxData.
engine::GameObject* BuildUnlockWindow(const UnlockRecord& record, engine::Transform* canvas);

}  // namespace content
