/*
 * Records gameplay events in memory and keeps a mission-in-progress flag in the preference store.
 * The mission methods set the flag first, then build their parameters through SetParameters, which
 * overwrites the shared eventParameters and passes a copy on to Remember. LevelUp does the same
 * without touching the flag, while LogCustomEvent goes straight to Remember and leaves
 * eventParameters as it was.
 */
#include "game/monetization/LumoAnalyticsService.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

bool LumoAnalyticsService::isMissionActive() {
  return engine::PlayerPrefs::GetInt(IS_MISSION_ACTIVE, 0) == 1;
}

void LumoAnalyticsService::SetMissionActive(bool active) {
  engine::PlayerPrefs::SetInt(IS_MISSION_ACTIVE, active ? 1 : 0);
}

void LumoAnalyticsService::SetParameters(const char* eventName, const char* idKey, int id,
                                         const AnalyticsParams& additionalParams) {
  // Cleared first so that nothing from the previous event carries over into this one.
  eventParameters.clear();
  eventParameters[idKey] = id;
  for (const auto& [key, value] : additionalParams) {
    // The id goes first and stays: a caller's pair of the same name is refused.
    if (!eventParameters.emplace(key, value).second) {
      engine::Log::Warning("{}: the parameter \"{}\" is given twice; keeping the first", eventName, key);
    }
  }
  Remember(eventName, eventParameters);
}

void LumoAnalyticsService::MissionStarted(int missionId, const AnalyticsParams& additionalParams) {
  SetMissionActive(true);
  SetParameters("MissionStarted", "missionId", missionId, additionalParams);
}

void LumoAnalyticsService::MissionCompleted(int missionId, const AnalyticsParams& additionalParams) {
  SetMissionActive(false);
  SetParameters("MissionCompleted", "missionId", missionId, additionalParams);
}

void LumoAnalyticsService::MissionFailed(int missionId, const AnalyticsParams& additionalParams) {
  SetMissionActive(false);
  SetParameters("MissionFailed", "missionID", missionId, additionalParams);
}

void LumoAnalyticsService::MissionAbandoned(int missionId, const AnalyticsParams& additionalParams) {
  SetMissionActive(false);
  SetParameters("MissionAbandoned", "missionID", missionId, additionalParams);
}

void LumoAnalyticsService::LevelUp(int level, const AnalyticsParams& additionalParams) {
  SetParameters("LevelUp", "level", level, additionalParams);
}

void LumoAnalyticsService::LogCustomEvent(const std::string& eventName, AnalyticsParams& eventParams) {
  // This edits the caller's own map, and the key match is case-sensitive: a "missionId" entry
  // stays.
  if (eventParams.count("missionID") && isMissionActive()) eventParams.erase("missionID");
  Remember(eventName, eventParams);
}

// Searches from the back, where the newest events are. The pointer refers into recentEvents_, so
// use it before the next event is remembered, which may move or erase the entry.
const AnalyticsEvent* LumoAnalyticsService::LastEvent(const std::string& name) {
  for (auto it = recentEvents_.rbegin(); it != recentEvents_.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

void LumoAnalyticsService::Remember(const std::string& name, const AnalyticsParams& params) {
  // Makes room before adding, so the list never exceeds 256: the 257th event pushes out the first.
  if (recentEvents_.size() >= kRecentEventsKept) recentEvents_.erase(recentEvents_.begin());
  recentEvents_.push_back({name, params});
}

}  // namespace game
