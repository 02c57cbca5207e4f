#pragma once
// What a day scene needs from the box and food content for each mini level: the level's real box
// model (walls, lid, dividers, placements, overflow volumes, compartment checkers) as a playable
// lunch box, and its food setting (the tray named by the level's "foodSetting", see
// TrayDescriptions.h). A day scene also needs one placement rig (content/foods/PlacementRig.h)
// for the player to place food with.
#include "content/days/DayScene.h"

namespace content {

DaySceneHooks LevelContentHooks();

// The two hooks on their own, for scenes that build single levels.
engine::GameObject* BuildLevelBox(const MiniLevelDescription& level, int position, engine::Transform* parent);
// An empty "foodSetting" gives a bare object (a level without a tray); an unknown name is logged
// and gives the same.
engine::GameObject* BuildLevelFoodSetting(const MiniLevelDescription& level, int position, engine::Transform* parent);

}  // namespace content
