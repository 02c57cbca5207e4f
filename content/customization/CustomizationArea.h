#pragma once
// The box-customisation area of a day scene: a model of every box type standing where the level
// box stands (shown one at a time while decorating), the shelf of the other unlocked models, the
// stage panels, the stage bar and the back button, and the two-finger gestures for stickers.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxType.h"

#include <string>

namespace game {
class LunchBoxCustomization;
}

namespace content {

inline constexpr const char* kCustomizationName = "LunchBoxCustomization";
inline constexpr const char* kTouchGesturesName = "TouchGestures";

std::string CustomizationBoxName(game::LunchBoxType type);

game::LunchBoxCustomization* BuildCustomizationArea();

}  // namespace content
