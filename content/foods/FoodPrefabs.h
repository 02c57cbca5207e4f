#pragma once
// Turns a catalogue record into the objects the game copies: the real food (renderers, a box
// collider, a kinematic body that the placer later hands to physics, a FoodItem, its pop-in),
// the display copy on the tray, and the see-through ghost of the preview.
#include "content/foods/FoodCatalogue.h"
#include "engine/core/Prefab.h"

namespace content {

// Stackable foods stand at this vertical scale: a spot's stack is measured as half of each
// food's vertical scale, so three such foods fill it.
inline constexpr float kStackableScaleY = 0.2f;
// A dropped food's look swells by this fraction as it appears and settles back over this time.
inline constexpr float kPopInSwell = 0.35f;
inline constexpr float kPopInSeconds = 0.35f;

engine::Prefab FoodPrefab(const FoodRecord& record);
engine::Prefab DisplayCopyPrefab(const FoodRecord& record);
// The ghost carries the preview component of its record's mode.
engine::Prefab GhostPrefab(const FoodRecord& record);

}  // namespace content
