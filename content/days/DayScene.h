#pragma once
// Builds a day scene from its description: the kitchen with its table and lights, the camera rig,
// the channel panels with their holder, and the LevelManager with one box and one food setting
// per mini level. The box model and the food setting come from hooks, so the box and food
// content can supply the real ones; without a hook a plain box and an empty setting stand in.
// The channel holder takes the game's music player (DayMusic.h).
#include "content/days/DayDescription.h"
#include "engine/core/Engine.h"

#include <functional>

namespace game {
class LevelManager;
}

namespace content {

struct DaySceneHooks {
  // Builds the level's box (with its LunchBox) asleep under `parent`.
  std::function<engine::GameObject*(const MiniLevelDescription&, int position, engine::Transform* parent)> buildBox;
  // Builds the level's food setting asleep under `parent`.
  std::function<engine::GameObject*(const MiniLevelDescription&, int position, engine::Transform* parent)>
      buildItemSetting;
};

inline constexpr const char* kLevelManagerName = "LevelManager";

game::LevelManager* BuildDayScene(const DayDescription& day, const DaySceneHooks& hooks = {});

}  // namespace content
