#pragma once
// The analytics facade of gameplay: mission and custom events with their parameters. It keeps
// the parameters of the last mission event, whether a mission is in progress (persisted), and
// the most recent events for inspection; nothing is sent to the channel.
#include "engine/core/StaticReset.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace game {

using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsParams params;
};

class LumoAnalyticsService {
 public:
  static constexpr const char* IS_MISSION_ACTIVE = "IS_MISSION_ACTIVE";
  static constexpr std::size_t kRecentEventsKept = 256;

  static inline AnalyticsParams eventParameters;

  static bool isMissionActive();

  static void MissionStarted(int missionId, const AnalyticsParams& additionalParams = {});
  static void MissionCompleted(int missionId, const AnalyticsParams& additionalParams = {});
  static void MissionFailed(int missionId, const AnalyticsParams& additionalParams = {});
  static void MissionAbandoned(int missionId, const AnalyticsParams& additionalParams = {});
  static void LevelUp(int level, const AnalyticsParams& additionalParams = {});
  // Drops "missionID" from the caller's parameters while a mission is in progress.
  static void LogCustomEvent(const std::string& eventName, AnalyticsParams& eventParams);
  static void LogCustomEvent(const std::string& eventName, AnalyticsParams&& eventParams) {
    LogCustomEvent(eventName, eventParams);
  }

  // Newest last, at most kRecentEventsKept.
  static const std::vector<AnalyticsEvent>& RecentEvents() { return recentEvents_; }
  // The newest event of that name, or null.
  static const AnalyticsEvent* LastEvent(const std::string& name);

 private:
  static void SetMissionActive(bool active);
  // eventParameters := {idKey: id} + additionalParams, and the event is remembered.
  static void SetParameters(const char* eventName, const char* idKey, int id, const AnalyticsParams& additionalParams);
  static void Remember(const std::string& name, const AnalyticsParams& params);

  static inline std::vector<AnalyticsEvent> recentEvents_;
  static inline engine::StaticReset s_reset{[] {
    eventParameters.clear();
    recentEvents_.clear();
  }};
};

}  // namespace game
