/*
 * Starts the time controller against a local HTTPS server and a settable device clock, then checks
 * which clock the game goes by, which day it decides on and what it saves. StartGame configures
 * the channel and adds the controller, and StartDecided steps the world until the controller
 * announces the end of its start; most results can be read only after that. Restart replaces the
 * world but keeps PlayerPrefs, which is how one start affects the next. The announcement counters
 * are static, so they are reset along with each new world.
 */
#include "game/core/GameTimeController.h"

#include "channel/DesktopChannel.h"
#include "engine/facilities/WebClient.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "game/debug/DevOptions.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalHttpsServer.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using engine::PlayerPrefs;
using game::GameTimeController;
using testing_support::StepUntilInRealTime;
using DateTime = GameTimeController::DateTime;

constexpr const char* kKey = GameTimeController::s_LastTimeEnterGameToday_Key;

// Builds a calendar time without a time zone, so the same helper serves for Beijing time and
// device time.
DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0, int ms = 0) {
  return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s} + milliseconds{ms};
}

// The instant at which the device's calendar, in its own time zone, shows this.
system_clock::time_point DeviceShows(int y, int m, int d, int h) {
  // The fields go through mktime, which carries an hour above 23 into the next day: hour 33 on 14
  // March is 09:00 on 15 March.
  std::tm local{};
  local.tm_year = y - 1900;
  local.tm_mon = m - 1;
  local.tm_mday = d;
  local.tm_hour = h;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  local.tm_isdst = -1;
  return system_clock::from_time_t(std::mktime(&local));
}

// What the controller announces.
struct Announcements {
  // The handlers are plain functions without an object, so what they count has to be static.
  static inline int gotInternetTime = 0, changedToNextDay = 0;
  static inline std::vector<bool> finishedInit;

  Announcements() {
    gotInternetTime = changedToNextDay = 0;
    finishedInit.clear();
    GameTimeController::OnGotInternetTime.Add(&GotInternetTime);
    GameTimeController::OnFinishedInit.Add(&FinishedInit);
    GameTimeController::OnChangeToNextDay.Add(&ChangedToNextDay);
  }
  // The controller's events are static too, so the handlers are taken off again; otherwise the
  // next instance would add them twice and count double.
  ~Announcements() {
    GameTimeController::OnGotInternetTime.Remove(&GotInternetTime);
    GameTimeController::OnFinishedInit.Remove(&FinishedInit);
    GameTimeController::OnChangeToNextDay.Remove(&ChangedToNextDay);
  }
  static void GotInternetTime() { ++gotInternetTime; }
  static void FinishedInit(bool first) { finishedInit.push_back(first); }
  static void ChangedToNextDay() { ++changedToNextDay; }
};

class GameTimeControllerTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    announcements.emplace();
    // The server has to be listening before StartGame asks it for a URL.
    ASSERT_TRUE(server.Started()) << server.Error();
  }
  void TearDown() override {
    announcements.reset();
    GameTest::TearDown();
  }

  // A start of the game whose time server answers at this path of the local test server.
  void StartGame(const std::string& server, const std::string& path = "/date") {
    channel::ChannelSettings settings;
    // An empty name leaves the time server unset. Inside this function the parameter hides the
    // member of the same name, hence this->server.
    if (!server.empty()) settings.timeServer = this->server.Url(server, path);
    settings.timeServerCaBundle = this->server.CaBundle();
    channel::DesktopChannel::Get().UseSettings(settings);
    controller = MakeObject("GameTimeController")->AddComponent<GameTimeController>();
    // The short timeout keeps the silent-server cases quick. It is set before the world is
    // stepped, so the first attempt already uses it, and a test may still change it after
    // StartGame.
    controller->requestTimeout = 0.3f;
  }
  // The process ends and the player starts the game again; the save stays.
  void Restart() {
    announcements.reset();
    // The old world is destroyed before the new one is made, so the two never exist together. The
    // controller pointer is stale from here until StartGame sets it again.
    world_.reset();
    world_ = std::make_unique<engine::World>();
    announcements.emplace();
  }
  bool StartDecided() {
    // Answers come over a real local connection, so real time has to pass between the steps.
    return StepUntilInRealTime(world(), [] { return !Announcements::finishedInit.empty(); });
  }
  // The count starts again with each world, which is why the looped tests can expect the same
  // number in every row.
  int Sent() { return engine::WebClient::Get().RequestsSent(); }
  double EngineTime() { return world().RealtimeSinceStartup(); }

  testing_support::LocalHttpsServer server;
  std::optional<Announcements> announcements;
  GameTimeController* controller = nullptr;
  engine::LogCapture log;
};

TEST(GameTimeControllerText, DatesReadAndWriteInTheSavedForms) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // The time may stop after the minutes, the seconds or a fraction, and .5 means 500 ms, not 5.
  // Refused are single-digit months, dates missing from the calendar, year 0, hour 24, second 60,
  // an hour without minutes, a bare trailing dot and trailing text.
  for (const Case& c : std::vector<Case>{
           {"0001-01-01", At(1, 1, 1)},
           {"2026-03-14", At(2026, 3, 14)},
           {"2026-03-14 09:05", At(2026, 3, 14, 9, 5)},
           {"2026-03-14 09:05:07", At(2026, 3, 14, 9, 5, 7)},
           {"2026-03-14 09:05:07.250", At(2026, 3, 14, 9, 5, 7, 250)},
           {"2026-03-14T09:05:07.5", At(2026, 3, 14, 9, 5, 7, 500)},
           {"2024-02-29 23:59:59.999", At(2024, 2, 29, 23, 59, 59, 999)},
           {"", std::nullopt},
           {"garbage", std::nullopt},
           {"2026-3-14", std::nullopt},
           {"2026-13-01", std::nullopt},
           {"2025-02-29", std::nullopt},
           {"0000-01-01", std::nullopt},
           {"2026-03-14 24:00", std::nullopt},
           {"2026-03-14 09:60", std::nullopt},
           {"2026-03-14 09:05:60", std::nullopt},
           {"2026-03-14 09", std::nullopt},
           {"2026-03-14 09:05:07.", std::nullopt},
           {"2026-03-14 09:05:07 junk", std::nullopt},
           {"2026-03-14junk", std::nullopt},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GameTimeController::StrToDateTime(c.text), c.expected);
  }
  const DateTime time = At(1994, 11, 5, 6, 7, 8, 9);
  EXPECT_EQ(GameTimeController::DateTimeDetailToStr(time), "1994-11-05 06:07:08.009");
  EXPECT_EQ(GameTimeController::DateTimeToStr(time), "1994-11-05");
  EXPECT_EQ(GameTimeController::DateTimeToStr(At(1, 1, 1)), "0001-01-01");
  // The detailed form keeps the milliseconds, so writing and reading back gives the same value.
  EXPECT_EQ(GameTimeController::StrToDateTime(GameTimeController::DateTimeDetailToStr(time)), time);
}

TEST(GameTimeControllerText, AGmtDateReadsInAnyOfTheThreeForms) {
  // These are the three date forms of HTTP. The second has a two-digit year, where 94 must become
  // 1994, and the third names no zone but is still read as GMT.
  for (const char* text : {"Tue, 15 Nov 1994 08:12:31 GMT", "Tuesday, 15-Nov-94 08:12:31 GMT",
                           "Tue Nov 15 08:12:31 1994"}) {
    SCOPED_TRACE(text);
    DateTime parsed;
    ASSERT_TRUE(GameTimeController::GMTStrParse(text, parsed));
    EXPECT_EQ(parsed, At(1994, 11, 15, 8, 12, 31));
  }
  // Without its GMT the first form is refused, and a failed parse must leave the caller's value as
  // it was.
  DateTime untouched = At(2000, 1, 1);
  EXPECT_FALSE(GameTimeController::GMTStrParse("Tue, 15 Nov 1994 08:12:31", untouched));
  EXPECT_EQ(untouched, At(2000, 1, 1));
}

TEST_F(GameTimeControllerTest, TheDateHeaderShiftedToBeijingTimeIsTheClockFromThenOn) {
  for (const char* path : {"/date", "/rfc850-date", "/asctime-date"}) {
    SCOPED_TRACE(path);
    Restart();
    StartGame("tls", path);
    ASSERT_TRUE(StartDecided());
    ASSERT_TRUE(GameTimeController::IsGotInternetTime());
    EXPECT_EQ(Announcements::gotInternetTime, 1);
    EXPECT_TRUE(log.Contains("GetBeiJingTime_ success"));
    // The server's header says 08:12:31 GMT, and eight hours more make 16:12:31 in Beijing.
    EXPECT_EQ(controller->internetNow, At(1994, 11, 15, 16, 12, 31));

    // It runs on with the engine's time, and asks no more.
    const double fetchedAt = controller->lastInternetTimeFromGameStart;
    EXPECT_GT(fetchedAt, 0);
    world().StepSeconds(12.0);
    // Rounded to milliseconds to match the clock. The exact span is measured because the stepping
    // can overshoot 12 s, or some time may have passed since the fetch.
    const auto sinceFetch = round<milliseconds>(duration<double>(EngineTime() - fetchedAt));
    EXPECT_EQ(GameTimeController::Now(), At(1994, 11, 15, 16, 12, 31) + sinceFetch);
    // Unix time counts from the GMT instant, so the eight hours must not appear here. It is
    // rounded down to whole seconds: 12.7 s after the fetch still counts as 12.
    const auto utc = sys_days{year{1994} / 11 / 15} + 8h + 12min + 31s;
    EXPECT_EQ(GameTimeController::UnixNow(), floor<seconds>(utc + sinceFetch).time_since_epoch().count());
    EXPECT_EQ(Sent(), 1);
  }
}

TEST_F(GameTimeControllerTest, ARedirectIsNotFollowedAndItsOwnDateCounts) {
  StartGame("tls", "/redirect");
  ASSERT_TRUE(StartDecided());
  // This is 09:00:00 GMT plus eight hours, taken from the redirect answer itself.
  EXPECT_EQ(controller->internetNow, At(1994, 11, 16, 17, 0, 0));
  // A single entry in the server's list shows that the redirect's target was never asked.
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"HEAD /redirect"});
}

TEST_F(GameTimeControllerTest, AFailedAttemptKeepsTheDeviceClockWarnsOnceAndTriesAgainEveryFiveSeconds) {
  struct Case {
    const char* what;
    const char* server;
    const char* path;
  };
  for (const Case& c : std::vector<Case>{
           {"a date that cannot be read", "tls", "/bad-date"},
           {"no date header", "tls", "/no-date"},
           {"an error status", "tls", "/missing"},
           {"a certificate from an unknown CA", "untrusted", "/date"},
           {"a server that refuses TLS", "plain", "/date"},
           {"a server that never answers", "silent", "/date"},
           {"no network at that address", "refused", "/date"},
       }) {
    SCOPED_TRACE(c.what);
    Restart();
    // The log outlives Restart, so it is cleared to let the error and warning counts start at zero
    // for each row.
    log.Clear();
    engine::DeviceClock::Get().Set(DeviceShows(2026, 3, 14, 9));
    StartGame(c.server, c.path);
    ASSERT_TRUE(StartDecided());
    EXPECT_FALSE(GameTimeController::IsGotInternetTime());
    EXPECT_EQ(GameTimeController::Now(), engine::DeviceClock::Get().LocalNow());
    EXPECT_EQ(GameTimeController::TimeEnterGameToday, engine::DeviceClock::Get().LocalNow());
    // Zero means that no network time has been fetched since the start.
    EXPECT_EQ(controller->lastInternetTimeFromGameStart, 0);
    EXPECT_EQ(log.Count("GetBeiJingTime_ error"), 1);

    // The next attempt comes 5 s later, and only the first failure reaches the console.
    const double firstAt = EngineTime();
    // Three errors span two waits between attempts, so at 5 s each at least 10 s of engine time
    // must lie between the first and the third.
    ASSERT_TRUE(StepUntilInRealTime(world(), [&] { return log.Count("GetBeiJingTime_ error") == 3; }));
    EXPECT_EQ(Sent(), 3);
    EXPECT_GE(EngineTime() - firstAt, 2 * controller->updateTimeStep);
    int warnings = 0;
    // The comparison adds 1 for a line at warning level or above. The later failures are still
    // logged, but below that level.
    for (const auto& line : log.Lines()) warnings += line.level >= engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains("No network time"));
    EXPECT_EQ(Announcements::gotInternetTime, 0);
    EXPECT_FALSE(GameTimeController::IsGotInternetTime());
  }
}

TEST_F(GameTimeControllerTest, TheFirstAttemptEndsBeforeTheDayIsDecided) {
  StartGame("silent");
  // Longer than StartGame's 0.3 s, so the attempt is still open after the thirty steps below and
  // an early decision would show.
  controller->requestTimeout = 1.0f;
  world().Steps(30);
  EXPECT_TRUE(Announcements::finishedInit.empty());
  // The start time must not be saved before the clock is settled, or the day would be judged by
  // the wrong one.
  EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
  ASSERT_TRUE(StartDecided());
  EXPECT_TRUE(log.Contains("GetBeiJingTime_ error"));
  EXPECT_TRUE(PlayerPrefs::HasKey(kKey));
}

TEST_F(GameTimeControllerTest, UseLocalTimeSendsNothingAndIsTheDeviceClock) {
  PlayerPrefs::SetInt(game::DevOptions::s_UseLocalTime_Key, 1);
  engine::DeviceClock::Get().Set(DeviceShows(2026, 3, 14, 9));
  StartGame("tls");
  ASSERT_TRUE(StartDecided());
  // Twelve seconds is more than two retry intervals, so a request sent late would show up in the
  // count.
  world().StepSeconds(12.0);
  EXPECT_EQ(Sent(), 0);
  EXPECT_TRUE(server.Requests().empty());
  // With the local-time option the device clock counts as the network time, so code waiting for
  // that time is not held up.
  EXPECT_TRUE(GameTimeController::IsGotInternetTime());
  EXPECT_EQ(GameTimeController::Now(), engine::DeviceClock::Get().LocalNow());
  EXPECT_EQ(GameTimeController::UnixNow(),
            floor<seconds>(engine::DeviceClock::Get().Now().time_since_epoch()).count());
  EXPECT_FALSE(log.Contains("GetBeiJingTime_"));
}

TEST_F(GameTimeControllerTest, WithNoTimeServerSetNothingIsSentOrRetriedAndNothingWarns) {
  StartGame("");
  ASSERT_TRUE(StartDecided());
  world().StepSeconds(12.0);
  EXPECT_EQ(Sent(), 0);
  EXPECT_FALSE(GameTimeController::IsGotInternetTime());
  EXPECT_EQ(GameTimeController::Now(), engine::DeviceClock::Get().LocalNow());
  // Having no server is a valid setup and not a failure, so nothing at warning level or above may
  // be logged.
  for (const auto& line : log.Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(GameTimeControllerTest, TheFirstStartOfADayFollowsTheSavedLastStart) {
  struct Case {
    const char* stored;  // null: a fresh install
    const char* path;    // the network time
    bool first;
  };
  // "/date" is 15 Nov 1994 16:12:31 in Beijing, "/after-beijing-midnight" 15 Nov 04:00 (still
  // 14 Nov in GMT).
  for (const Case& c : std::vector<Case>{
           {nullptr, "/date", true},
           {"1994-11-14 23:59:59.999", "/date", true},
           {"1994-11-15", "/date", false},  // as ZorvAdsManager writes it
           {"1994-11-15 03:00:00.000", "/date", false},
           {"1994-11-16 08:00:00.000", "/date", false},  // a start saved in the future
           {"1994-11-14 10:00:00.000", "/after-beijing-midnight", true},
           {"garbage", "/date", true},
       }) {
    SCOPED_TRACE(c.stored ? c.stored : "fresh install");
    Restart();
    // Restart keeps the save, so it is emptied here to stop one row's start from deciding the
    // next.
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetString(kKey, c.stored);
    StartGame("tls", c.path);
    ASSERT_TRUE(StartDecided());
    EXPECT_EQ(GameTimeController::IsFirstTimeEnterGameToday, c.first);
    EXPECT_EQ(Announcements::finishedInit, std::vector<bool>{c.first});
    EXPECT_EQ(PlayerPrefs::GetString(kKey), GameTimeController::DateTimeDetailToStr(GameTimeController::TimeEnterGameToday));
    // The log is not cleared between rows, so the unreadable row has to stay last; a row after it
    // would still find its message.
    EXPECT_EQ(log.Contains("is not a date"), std::string_view(c.stored ? c.stored : "") == "garbage");
  }
}

TEST_F(GameTimeControllerTest, ASecondStartOnTheSameDeviceDayIsNotTheFirst) {
  PlayerPrefs::SetInt(game::DevOptions::s_UseLocalTime_Key, 1);
  engine::DeviceClock::Get().Set(DeviceShows(2026, 3, 14, 9));
  StartGame("");
  ASSERT_TRUE(StartDecided());
  EXPECT_TRUE(GameTimeController::IsFirstTimeEnterGameToday);
  // The first 13 characters hold the date and the hour, which leaves out the minutes and seconds
  // that stepping moves on.
  EXPECT_EQ(PlayerPrefs::GetString(kKey).substr(0, 13), "2026-03-14 09");

  // Hour 23 is still 14 March, so that start is not the first. Hour 33 becomes 09:00 on 15 March
  // and is compared with the start saved by the row before, so it is.
  for (const auto& [hour, first] : std::vector<std::pair<int, bool>>{{23, false}, {33, true}}) {
    SCOPED_TRACE(hour);
    Restart();
    engine::DeviceClock::Get().Set(DeviceShows(2026, 3, 14, hour));
    StartGame("");
    ASSERT_TRUE(StartDecided());
    EXPECT_EQ(GameTimeController::IsFirstTimeEnterGameToday, first);
  }
}

TEST_F(GameTimeControllerTest, TheResetCheckMovesToTheNextDayAtBeijingMidnight) {
  // The midnight to come is the one after the last start: an earlier start that day.
  PlayerPrefs::SetString(kKey, "1994-11-14 10:00:00.000");
  StartGame("tls", "/before-beijing-midnight");  // 14 Nov 23:59:50 in Beijing
  ASSERT_TRUE(StartDecided());
  // The saved start is on the 14th, so the reset is due as the 15th begins, about ten seconds
  // after the server's time.
  EXPECT_EQ(GameTimeController::TimeNextResetGame, At(1994, 11, 15));
  EXPECT_FALSE(GameTimeController::RefreshTimeNextResetGame());
  EXPECT_FALSE(controller->IsTimeToResetGame());
  // The periodic check is started by hand here, and it is what notices midnight while the world is
  // stepped.
  controller->StartCoroutine(controller->RefreshTime());

  // This brings the clock to about 23:59:56, still before midnight. The next six seconds take it
  // to about 00:00:02, past the reset.
  world().StepSeconds(6.0);
  EXPECT_EQ(Announcements::changedToNextDay, 0);
  world().StepSeconds(6.0);
  EXPECT_EQ(Announcements::changedToNextDay, 1);
  // The change of day runs the day's decision again, so a second announcement joins the one from
  // the start.
  EXPECT_EQ(Announcements::finishedInit.size(), 2u);
  // The moment of the change is saved as the new last start. That moves the next reset to the 16th
  // and keeps the check from firing again.
  EXPECT_EQ(PlayerPrefs::GetString(kKey).substr(0, 16), "1994-11-15 00:00");
  EXPECT_EQ(GameTimeController::TimeNextResetGame, At(1994, 11, 16));
  EXPECT_FALSE(GameTimeController::RefreshTimeNextResetGame());
  // More than two further check intervals pass on the 15th, and the count must stay at one.
  world().StepSeconds(12.0);
  EXPECT_EQ(Announcements::changedToNextDay, 1);
}

}  // namespace
