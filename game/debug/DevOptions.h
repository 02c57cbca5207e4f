#pragma once
// Switches of the development build and the developer options, set once from the command line
// (`--dev`, `--no-ads`). They belong to the process, not to a World: a new World keeps them.
// The device-clock option lives in the save instead ("UseLocalTime"), as the developer options keep it.
#include "engine/prefs/PlayerPrefs.h"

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
};

}  // namespace game
