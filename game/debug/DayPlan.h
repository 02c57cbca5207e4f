#pragma once
// The shape of the day scenes as the day-position keys count it, so the developer options can put
// the save anywhere in the game as if every day up to there had been played.
#include "game/core/SimpleSaveSystem.h"

#include <optional>
#include <vector>

namespace game {

struct DayPlan {
  // One entry per day scene (index 0 is day scene 1), one flag per mini-level position
  // (position 0 is never played): true where the level is optional, played only once unlocked.
  std::vector<std::vector<bool>> optionalByScene;

  int SceneCount() const { return static_cast<int>(optionalByScene.size()); }
  // The playable positions of a day scene are 1 to this; 0 for a scene the plan does not know.
  int LevelCount(int sceneIndex) const;
  // The day scene a day number plays: the scenes repeat in order while the day number grows.
  int SceneOfDay(int dayNumber) const;
  // The keys as they stand when `miniLevel` of day `dayNumber` begins: the global level counts
  // every regular level before it (optional ones share the number of the level before them), and
  // the progress-bar slot is the day's regular levels so far, saved up to its last slot.
  // Nothing when that day has no such level.
  std::optional<SimpleSaveSystem::DayPosition> PositionAt(int dayNumber, int miniLevel) const;
};

}  // namespace game
