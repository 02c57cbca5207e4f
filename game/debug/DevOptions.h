#pragma once
// Switches of the development build and the developer options, set once from the command line
// (`--dev`, `--no-ads`) or from the developer panel. They belong to the process, not to a World:
// a new World keeps them. The device-clock option lives in the save instead ("UseLocalTime"), as
// the developer options keep it.
#include "engine/prefs/PlayerPrefs.h"
#include "game/debug/DayPlan.h"

namespace game {

class DevOptions {
 public:
  // The development build: channel predicates that also hold "in the editor" hold, video icons
  // are hidden and ad readiness is the debug key's `isInternetReady`.
  static inline bool DevBuild = false;
  // No banners; every rewarded or interstitial request completes at once as if it succeeded.
  static inline bool NoAds = false;

  static bool IsDevBuild() { return DevBuild; }

  // 1: the game clock is the device's, so a developer can move the date; no time request is sent.
  static constexpr const char* s_UseLocalTime_Key = "UseLocalTime";
  static bool UseLocalTime() { return engine::PlayerPrefs::GetInt(s_UseLocalTime_Key, 0) == 1; }

  // --- the developer panel's actions on the running game

  // Saves the position at the start of `miniLevel` of day scene `sceneIndex`, in the cycle of
  // days the save is in, and reloads the day scene there. Refused, with a warning, when that
  // scene has no such level: the save is left as it was.
  static bool JumpTo(const DayPlan& plan, int sceneIndex, int miniLevel);
  // The balance becomes `coins` (at least 0); the coin counters follow.
  static void SetCoins(int coins);
  // Takes the banner down (or puts it back) at once, besides answering every later ad request.
  static void SetNoAds(bool noAds);
  static void SetUseLocalTime(bool useLocalTime);
};

}  // namespace game
