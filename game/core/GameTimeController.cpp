/*
 * Keeps a clock that prefers network time and decides from it when a new day starts. Start runs
 * Init, which waits for one time request, then lets InitData compare the saved last start with
 * now, and leaves UpdateBeijingTime retrying if no time came. A successful answer stores the
 * network time together with the engine time of its arrival, and Now adds the engine time elapsed
 * since. A value of 0 in lastInternetTimeFromGameStart means no network time, and the readers then
 * use the device's clock.
 */
#include "game/core/GameTimeController.h"

#include "channel/CoreManager.h"
#include "engine/facilities/HttpDate.h"
#include "engine/facilities/WebClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "game/core/DateTimeText.h"
#include "game/debug/DevOptions.h"

#include <fmt/format.h>

#include <memory>

namespace game {

using engine::Log;
using engine::PlayerPrefs;
namespace chrono = std::chrono;

// --- the clock --------------------------------------------------------------------------------

GameTimeController::DateTime GameTimeController::DeviceNow() { return engine::DeviceClock::Get().LocalNow(); }

double GameTimeController::EngineTimeSinceStart() { return engine::World::Current().RealtimeSinceStartup(); }

bool GameTimeController::IsGotInternetTime() {
  if (DevOptions::UseLocalTime()) return true;
  const GameTimeController* self = InstanceIfAny();
  return self && self->lastInternetTimeFromGameStart != 0;
}

GameTimeController::DateTime GameTimeController::Now() {
  const GameTimeController* self = InstanceIfAny();
  if (!self || self->lastInternetTimeFromGameStart == 0 || DevOptions::UseLocalTime()) return DeviceNow();
  // Elapsed engine time carries the clock on: fetched at 12.0 s and read at 72.5 s, it gives
  // internetNow plus 60.5 s, whatever the device's date says.
  const chrono::duration<double> sinceFetch{EngineTimeSinceStart() - self->lastInternetTimeFromGameStart};
  return self->internetNow + chrono::round<chrono::milliseconds>(sinceFetch);
}

std::int64_t GameTimeController::UnixNow() {
  const GameTimeController* self = InstanceIfAny();
  if (!self || self->lastInternetTimeFromGameStart == 0 || DevOptions::UseLocalTime()) {
    // The device clock's epoch time is used directly, so no offset is taken off as in the network
    // case below.
    return chrono::floor<chrono::seconds>(engine::DeviceClock::Get().Now().time_since_epoch()).count();
  }
  // Now() is Beijing time here, so 8 hours come off to get back to UTC: 08:00 in Beijing counts as
  // 00:00.
  return chrono::floor<chrono::seconds>((Now() - kBeijingUtcOffset).time_since_epoch()).count();
}

// --- dates as text ----------------------------------------------------------------------------

bool GameTimeController::GMTStrParse(std::string_view gmtStr, DateTime& result) {
  const auto parsed = engine::ParseHttpDate(gmtStr);
  if (!parsed) return false;
  // Relabels the UTC count as a zoneless reading without shifting it; OnTimeAnswer adds the
  // Beijing offset.
  result = DateTime{parsed->time_since_epoch()};
  return true;
}

std::optional<GameTimeController::DateTime> GameTimeController::StrToDateTime(std::string_view text) {
  return ParseDateTimeText(text);
}

std::string GameTimeController::DateTimeToStr(DateTime time) { return DateText(time); }

std::string GameTimeController::DateTimeDetailToStr(DateTime time) { return DateTimeDetailText(time); }

// --- start and the time request ----------------------------------------------------------------

void GameTimeController::Start() { StartCoroutine(Init()); }

// The first attempt ends, one way or the other, before the day is decided.
engine::Routine GameTimeController::Init() {
  co_await GetBeiJingTime_();
  InitData();
  StartCoroutine(UpdateBeijingTime());
}

engine::Routine GameTimeController::UpdateBeijingTime() {
  // With UseLocalTime on, IsGotInternetTime is true and the loop ends at once; without a server
  // noTimeServer_ ends it. Otherwise it waits before asking, since Init has just made an attempt.
  while (!IsGotInternetTime() && !noTimeServer_) {
    co_await engine::RealSeconds(updateTimeStep);
    co_await GetBeiJingTime_();
  }
}

engine::Routine GameTimeController::GetBeiJingTime_() {
  if (DevOptions::UseLocalTime()) co_return;
  engine::WebRequest request;
  request.url = channel::CoreManager::GetTimeServer();
  if (request.url.empty()) {
    noTimeServer_ = true;
    Log::Debug("GetBeiJingTime_ no time server is set; the game keeps to the device's clock");
    co_return;
  }
  request.caBundle = channel::CoreManager::GetTimeServerCaBundle();
  request.timeoutSeconds = requestTimeout;
  // Shared with the web client's callback, which may outlive this routine.
  auto answer = std::make_shared<std::optional<engine::WebResponse>>();
  engine::WebClient::Get().Head(request, [answer](const engine::WebResponse& response) { *answer = response; });
  // The raw pointer stays valid during the wait because this routine's own answer keeps the shared
  // object alive.
  const std::optional<engine::WebResponse>* pending = answer.get();
  co_await engine::Until([pending] { return pending->has_value(); });
  OnTimeAnswer(**answer);
}

void GameTimeController::OnTimeAnswer(const engine::WebResponse& response) {
  // No answer at all and an HTTP error status are separate failures; both leave the stored time
  // untouched, so the retry loop carries on.
  if (!response.answered) return OnTimeFailed(response.error);
  if (response.status >= 400) return OnTimeFailed(fmt::format("the server answered {}", response.status));
  const std::string* date = response.Header("date");
  if (!date) return OnTimeFailed("the answer has no date header");
  DateTime gmt;
  if (!GMTStrParse(*date, gmt)) return OnTimeFailed(fmt::format("the date header \"{}\" is not a date", *date));

  internetNow = gmt + kBeijingUtcOffset;
  const double now = EngineTimeSinceStart();
  // 0 stands for "not obtained yet".
  lastInternetTimeFromGameStart = now == 0 ? 0.1 : now;
  OnGotInternetTime.Invoke();
  Log::Debug("GetBeiJingTime_ success");
}

void GameTimeController::OnTimeFailed(const std::string& error) {
  Log::Debug("GetBeiJingTime_ error {}", error);
  // Retries can fail every few seconds, so the warning is given once and later failures appear in
  // the debug log.
  if (warnedNoNetworkTime_) return;
  warnedNoNetworkTime_ = true;
  Log::Warning("No network time ({}); the game keeps to the device's clock and asks again every {} s", error,
               updateTimeStep);
}

// --- the day ---------------------------------------------------------------------------------

void GameTimeController::InitData() {
  TimeEnterGameToday = Now();
  const std::string saved = PlayerPrefs::GetString(s_LastTimeEnterGameToday_Key, kNeverEntered);
  std::optional<DateTime> last = StrToDateTime(saved);
  if (!last) {
    Log::Warning("The saved last start \"{}\" under \"{}\" is not a date; this start counts as the first of the day",
                 saved, s_LastTimeEnterGameToday_Key);
    // Falling back to the far past puts the next reset long ago, which makes this start the first
    // of the day.
    last = StrToDateTime(kNeverEntered);
  }
  TimeLastEnterGame = *last;
  // The reset falls on the midnight after the last start: last start 2024-03-05 22:10 gives
  // 2024-03-06 00:00, so a start at 07:00 that day is the first, and one at 23:00 on the 5th is
  // not.
  TimeNextResetGame = chrono::floor<chrono::days>(TimeLastEnterGame) + chrono::days{1};
  IsFirstTimeEnterGameToday = TimeEnterGameToday > TimeNextResetGame;
  // Written after the old value has been read, or this start would be compared with itself.
  PlayerPrefs::SetString(s_LastTimeEnterGameToday_Key, DateTimeDetailToStr(TimeEnterGameToday));
  PlayerPrefs::Save();
  OnFinishedInit.Invoke(IsFirstTimeEnterGameToday);
}

bool GameTimeController::RefreshTimeNextResetGame() { return Now() > TimeNextResetGame; }

bool GameTimeController::IsTimeToResetGame() {
  if (!RefreshTimeNextResetGame()) return false;
  // InitData reads this value back and moves TimeNextResetGame to the coming midnight; without it
  // the reset could be worked out from the older start and stay in the past.
  PlayerPrefs::SetString(s_LastTimeEnterGameToday_Key, DateTimeDetailToStr(Now()));
  InitData();
  // Raised last, after OnFinishedInit, so listeners find the day's times already updated.
  OnChangeToNextDay.Invoke();
  return true;
}

engine::Routine GameTimeController::RefreshTime() {
  // Checks before the first wait and has no exit of its own, so it runs until the coroutine is
  // stopped.
  while (true) {
    IsTimeToResetGame();
    co_await engine::RealSeconds(updateTimeStep);
  }
}

}  // namespace game
