#include "game/debug/DayPlan.h"

#include "game/core/LevelManager.h"

#include <algorithm>
#include <climits>

namespace game {
namespace {

// Regular levels from position 2 up to `last`: each one the day flow moves on to counts one more
// global level and one more progress-bar slot; the first level counts from the day before.
int RegularLevelsAfterFirst(const std::vector<bool>& optional, int last) {
  int count = 0;
  for (int position = 2; position <= last && position < static_cast<int>(optional.size()); ++position) {
    count += optional[static_cast<size_t>(position)] ? 0 : 1;
  }
  return count;
}

}  // namespace

int DayPlan::LevelCount(int sceneIndex) const {
  if (sceneIndex < 1 || sceneIndex > SceneCount()) return 0;
  return std::max(0, static_cast<int>(optionalByScene[static_cast<size_t>(sceneIndex - 1)].size()) - 1);
}

int DayPlan::SceneOfDay(int dayNumber) const {
  if (SceneCount() == 0) return 0;
  return (std::max(dayNumber, 1) - 1) % SceneCount() + 1;
}

std::optional<SimpleSaveSystem::DayPosition> DayPlan::PositionAt(int dayNumber, int miniLevel) const {
  const int scene = SceneOfDay(dayNumber);
  if (dayNumber < 1 || miniLevel < 1 || miniLevel > LevelCount(scene)) return std::nullopt;
  // Finishing a day counts one global level more than the moves between its levels.
  long long global = 1;
  for (int day = 1; day < dayNumber; ++day) {
    const std::vector<bool>& optional = optionalByScene[static_cast<size_t>(SceneOfDay(day) - 1)];
    global += RegularLevelsAfterFirst(optional, static_cast<int>(optional.size()) - 1) + 1;
  }
  const std::vector<bool>& today = optionalByScene[static_cast<size_t>(scene - 1)];
  const int movesToday = RegularLevelsAfterFirst(today, miniLevel);
  global += movesToday;
  SimpleSaveSystem::DayPosition position;
  position.dayNumber = dayNumber;
  position.sceneIndex = scene;
  position.miniLevelNumber = miniLevel;
  position.globalLevelNumber = static_cast<int>(std::min<long long>(global, INT_MAX));
  position.progressBarSlot = std::min(1 + movesToday, LevelManager::kLastSavedProgressBarSlot);
  return position;
}

}  // namespace game
