#pragma once
// The build list of the game: index 0 the loading scene, 1 to 11 the day scenes, then
// "MainScene_Main" with the systems that persist for the whole process.
#include "engine/scene/SceneManager.h"

#include <vector>

namespace content {

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kDayCount = 11;

std::vector<engine::SceneBuildEntry> GameBuildList();
// Installs the build list in the current World and opens the loading scene.
void BootGame();

}  // namespace content
