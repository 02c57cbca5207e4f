/*
 * Carries out the developer panel's actions on the save and the running game. A jump has the plan
 * turn a scene and level into a day position, stores it, and raises the reload event last, so the
 * reload finds the new position already saved.
 */
#include "game/debug/DevOptions.h"

#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/ZorvAdsManager.h"

#include <algorithm>

namespace game {

bool DevOptions::JumpTo(const DayPlan& plan, int sceneIndex, int miniLevel) {
  const int levels = plan.LevelCount(sceneIndex);
  if (levels == 0) {
    engine::Log::Warning("no day scene {} (the days are scenes 1 to {}); the save is left as it was", sceneIndex,
                         plan.SceneCount());
    return false;
  }
  if (miniLevel < 1 || miniLevel > levels) {
    engine::Log::Warning("no mini level {} in day scene {} (it has levels 1 to {}); the save is left as it was",
                         miniLevel, sceneIndex, levels);
    return false;
  }
  // Whole rounds of the scenes already behind the save. With 5 scenes, a save at day 12 gives (12
  // - 1) / 5 = 2, so a jump to scene 3 lands on day 2 * 5 + 3 = 13. The divisor is not zero, since
  // a plan without scenes was refused above.
  const int cycle = (std::max(SimpleSaveSystem::ReadDayPosition().dayNumber, 1) - 1) / plan.SceneCount();
  const auto position = plan.PositionAt(cycle * plan.SceneCount() + sceneIndex, miniLevel);
  if (!position) return false;
  SimpleSaveSystem::WriteDayPosition(*position);
  engine::PlayerPrefs::Save();
  engine::Log::Debug("Dev jump to day {} (scene {}), mini level {}, global level {}", position->dayNumber,
                     position->sceneIndex, position->miniLevelNumber, position->globalLevelNumber);
  GameManager::s_OnReloadScene_event.Invoke();
  return true;
}

void DevOptions::SetCoins(int coins) {
  SimpleSaveSystem::Instance()->SetCoins(std::max(coins, 0));
  engine::PlayerPrefs::Save();
}

void DevOptions::SetNoAds(bool noAds) {
  // An unchanged switch does nothing, so the banner is not hidden or shown twice.
  if (NoAds == noAds) return;
  NoAds = noAds;
  // The game shows its banner for the whole session, so switching ads back on brings it back.
  if (noAds) {
    ZorvAdsManager::hideBanner();
  } else {
    ZorvAdsManager::showBanner();
  }
}

void DevOptions::SetUseLocalTime(bool useLocalTime) {
  engine::PlayerPrefs::SetInt(s_UseLocalTime_Key, useLocalTime ? 1 : 0);
  engine::PlayerPrefs::Save();
}

}  // namespace game
