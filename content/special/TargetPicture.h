#pragma once
// The picture of a special level's finished box, shown in a corner while it is played, and the
// hint that tells a new player what to do; both on one canvas under the level's box.
#include "content/special/SpecialLayouts.h"
#include "engine/core/Engine.h"

namespace content {

inline constexpr const char* kTargetPictureName = "SpecialTargetPicture";
inline constexpr const char* kSpecialHintName = "SpecialLevelHint";
inline constexpr const char* kSpecialHintText = "按住食材，拖到盒中的虚影上";

// Adds the canvas with the picture (a TargetImageShower) and the hint (a TutorialSpecialLvl)
// under `box`; `boxFloor` is the inside floor the targets stand on.
void BuildTargetPicture(engine::GameObject& box, const SpecialLayout& layout, engine::Vector2 boxFloor);

}  // namespace content
