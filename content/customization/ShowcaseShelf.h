#pragma once
// The shelf behind the box being decorated, where the other unlocked models stand, and the
// showcase room's set of place points.
#include "engine/core/Engine.h"
#include "game/lunchbox/LunchBoxType.h"

#include <string>

namespace content {

inline constexpr const char* kShelfName = "ShowcaseShelf";
inline constexpr const char* kShelfStandName = "ShelfStand";
// The models stand at this scale, two rows of four behind the box.
inline constexpr float kShelfModelScale = 0.3f;

// The shelf with one small model of every box model; hidden until the customise button.
engine::GameObject* BuildShowcaseShelf(engine::Transform* parent);
// Place points (with their trigger volumes), a character and a colour-teaser box of the showcase
// room.
void BuildShowCaseSet(engine::Transform* showcaseRoom);
// The name of the shelf's model of `type`.
std::string ShelfModelName(game::LunchBoxType type);

}  // namespace content
