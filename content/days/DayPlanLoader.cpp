/*
 * Loads scenes 1 to kDayCount in order, keeping only each mini level's isRvOnlyPlayed flag; scene
 * 1 therefore sits at index 0 of optionalByScene.
 */
#include "content/days/DayPlanLoader.h"

#include "content/GameScenes.h"
#include "content/days/DayDescription.h"

namespace content {

game::DayPlan LoadDayPlan() {
  game::DayPlan plan;
  for (int scene = 1; scene <= kDayCount; ++scene) {
    std::vector<bool> optional;
    for (const MiniLevelDescription& level : LoadDayDescription(scene).miniLevels) optional.push_back(level.isRvOnlyPlayed);
    plan.optionalByScene.push_back(std::move(optional));
  }
  return plan;
}

}  // namespace content
