/*
 * Checks what LumoAnalyticsService puts into its events and how it tracks an active mission.
 * Mission events and LevelUp refill the shared eventParameters, and each event also lands in a
 * list of recent events that the tests read back. The mission flag is kept in PlayerPrefs and
 * decides how custom events are treated, so the order of calls within a test matters.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "tests/game/monetization/MonetizationTest.h"

namespace {

using game::AnalyticsParams;
using game::LumoAnalyticsService;
using monetization_tests::MonetizationTest;

class Analytics : public MonetizationTest {};

TEST_F(Analytics, MissionEventsPutTheirIdFirstAndTrackWhetherAMissionIsActive) {
  struct Case {
    void (*send)(int, const AnalyticsParams&);
    const char* name;
    const char* idKey;
    bool activeAfter;
  };
  // Each ending follows a start, so the flag really changes from 1 to 0 in its row. The id key is
  // spelled "missionId" for started and completed but "missionID" for failed and abandoned.
  const std::vector<Case> cases = {
      {&LumoAnalyticsService::MissionStarted, "MissionStarted", "missionId", true},
      {&LumoAnalyticsService::MissionCompleted, "MissionCompleted", "missionId", false},
      {&LumoAnalyticsService::MissionStarted, "MissionStarted", "missionId", true},
      {&LumoAnalyticsService::MissionFailed, "MissionFailed", "missionID", false},
      {&LumoAnalyticsService::MissionStarted, "MissionStarted", "missionId", true},
      {&LumoAnalyticsService::MissionAbandoned, "MissionAbandoned", "missionID", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This leftover entry must be gone after the send, which proves that the shared map is emptied
    // before it is refilled.
    LumoAnalyticsService::eventParameters["stale"] = 1;
    c.send(7, {{"missionType", std::string("Regular")}, {"missionStartedType", std::string("new")}});
    const AnalyticsParams expected{{c.idKey, 7}, {"missionType", std::string("Regular")},
                                   {"missionStartedType", std::string("new")}};
    EXPECT_EQ(LumoAnalyticsService::eventParameters, expected);
    EXPECT_EQ(LumoAnalyticsService::isMissionActive(), c.activeAfter);
    // The fallback of -1 tells a key that was never written apart from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LumoAnalyticsService::IS_MISSION_ACTIVE, -1), c.activeAfter ? 1 : 0);
    ASSERT_NE(LumoAnalyticsService::LastEvent(c.name), nullptr);
    EXPECT_EQ(LumoAnalyticsService::LastEvent(c.name)->params, expected);
  }
}

TEST_F(Analytics, ACallersPairNamedLikeTheIdIsRefusedAndTheIdKept) {
  engine::LogCapture log;
  // The service's own id wins over the caller's pair: 3 stays, 99 is dropped and the clash is
  // logged.
  LumoAnalyticsService::MissionStarted(3, {{"missionId", 99}});
  EXPECT_EQ(LumoAnalyticsService::eventParameters, (AnalyticsParams{{"missionId", 3}}));
  EXPECT_TRUE(log.Contains("\"missionId\" is given twice"));
}

TEST_F(Analytics, LevelUpLeavesTheMissionFlagAlone) {
  LumoAnalyticsService::MissionStarted(1);
  LumoAnalyticsService::LevelUp(4, {{"x", std::string("y")}});
  // The mission id from the earlier start is gone, but the flag it raised remains.
  EXPECT_EQ(LumoAnalyticsService::eventParameters, (AnalyticsParams{{"level", 4}, {"x", std::string("y")}}));
  EXPECT_TRUE(LumoAnalyticsService::isMissionActive());
}

TEST_F(Analytics, CustomEventsLoseTheirMissionIdOnlyWhileAMissionIsActive) {
  // LogCustomEvent can change the caller's map. The first call leaves missionID in it; once a
  // mission is active, the second erases it from params itself as well as from the recorded event.
  AnalyticsParams params{{"location", std::string("DailyReward")}, {"missionID", 5}};
  LumoAnalyticsService::LogCustomEvent("rvClicked", params);
  EXPECT_EQ(params.count("missionID"), 1u);
  LumoAnalyticsService::MissionStarted(5);
  LumoAnalyticsService::LogCustomEvent("rvClicked", params);
  EXPECT_EQ(params, (AnalyticsParams{{"location", std::string("DailyReward")}}));
  EXPECT_EQ(LumoAnalyticsService::LastEvent("rvClicked")->params, params);
}

TEST_F(Analytics, TheMissionFlagPersistsAcrossRunsAndOnlyRecentEventsAreKept) {
  LumoAnalyticsService::MissionStarted(2);
  // The old world is destroyed first, because make_unique alone would build the new one while the
  // old still existed. The flag survives in the preferences; the map in memory does not.
  world_.reset();
  world_ = std::make_unique<engine::World>();
  EXPECT_TRUE(LumoAnalyticsService::isMissionActive());
  EXPECT_TRUE(LumoAnalyticsService::eventParameters.empty()) << "memory starts afresh";
  // 300 events are more than enough to fill the list. The oldest are dropped and the newest,
  // number 299, stays at the back.
  for (int i = 0; i < 300; ++i) LumoAnalyticsService::LogCustomEvent("rvImpression", AnalyticsParams{{"n", i}});
  EXPECT_EQ(LumoAnalyticsService::RecentEvents().size(), LumoAnalyticsService::kRecentEventsKept);
  EXPECT_EQ(LumoAnalyticsService::RecentEvents().back().params.at("n"), game::AnalyticsValue(299));
}

}  // namespace
