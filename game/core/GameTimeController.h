#pragma once
// The game's clock, which a player cannot move by changing the device's date: the date header of
// a web server read over TLS, shifted to Beijing time (UTC+8), then advanced with the engine's
// running time. Until that time has arrived, and always with the developer option
// "UseLocalTime", it is the device's clock. At start it tells whether this is the first start of
// a new day, and it offers a check that moves on to the next day at midnight of that clock.
#include "game/core/GenericSingleton.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct WebResponse;
}

namespace game {

class GameTimeController : public GenericSingleton<GameTimeController> {
 public:
  // A wall-clock reading with no time zone attached: Beijing time once the network time is in,
  // else the device's local time.
  using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

  // Shared with ZorvAdsManager, which writes only the date part.
  static constexpr const char* s_LastTimeEnterGameToday_Key = "lastTimeEnterGameToday";
  static constexpr const char* kNeverEntered = "0001-01-01";
  static constexpr std::chrono::hours kBeijingUtcOffset{8};

  // Seconds between the fetch retries, and between the reset checks.
  float updateTimeStep = 5.0f;
  // Seconds of real time one time request may take before it counts as failed.
  float requestTimeout = 5.0f;
  // Engine time since start at which the network time arrived; 0 until it has.
  double lastInternetTimeFromGameStart = 0;
  // The network time at that moment.
  DateTime internetNow{};

  static inline DateTime TimeEnterGameToday{};
  static inline DateTime TimeLastEnterGame{};
  static inline DateTime TimeNextResetGame{};
  static inline bool IsFirstTimeEnterGameToday = false;

  static inline engine::Event<> OnGotInternetTime;
  static inline engine::Event<bool> OnFinishedInit;  // IsFirstTimeEnterGameToday
  static inline engine::Event<> OnChangeToNextDay;

  // These read the registered controller; before there is one, the device's clock.
  static bool IsGotInternetTime();
  static DateTime Now();
  // Now as seconds since 1970, for timers that count in those.
  static std::int64_t UnixNow();

  // The date-header forms of HTTP (IMF-fixdate, RFC 850, asctime), as GMT.
  static bool GMTStrParse(std::string_view gmtStr, DateTime& result);
  // "yyyy-MM-dd", optionally followed by " HH:mm", ":ss" and a fraction; null for anything else.
  static std::optional<DateTime> StrToDateTime(std::string_view text);
  static std::string DateTimeDetailToStr(DateTime time);  // "yyyy-MM-dd HH:mm:ss.fff"
  static std::string DateTimeToStr(DateTime time);         // "yyyy-MM-dd"

  // Past the midnight after the last start: saves now as the last start, runs the first-start
  // check again and announces the next day.
  bool IsTimeToResetGame();
  // The same comparison, without effects.
  static bool RefreshTimeNextResetGame();
  // The reset check every updateTimeStep seconds, once started.
  engine::Routine RefreshTime();

 protected:
  void Start() override;

 private:
  engine::Routine Init();
  engine::Routine UpdateBeijingTime();
  engine::Routine GetBeiJingTime_();
  void OnTimeAnswer(const engine::WebResponse& response);
  void OnTimeFailed(const std::string& error);
  void InitData();
  static DateTime DeviceNow();
  static double EngineTimeSinceStart();

  // No time server is set: nothing to retry.
  bool noTimeServer_ = false;
  bool warnedNoNetworkTime_ = false;

  static inline engine::StaticReset s_reset{[] {
    TimeEnterGameToday = TimeLastEnterGame = TimeNextResetGame = DateTime{};
    IsFirstTimeEnterGameToday = false;
  }};
};

}  // namespace game
