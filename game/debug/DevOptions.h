#pragma once
// Switches of the development build and the developer options, set once from the command line
// (`--dev`, `--no-ads`). They belong to the process, not to a World: a new World keeps them.
namespace game {

class DevOptions {
 public:
  // The development build: channel predicates that also hold "in the editor" hold, video icons
  // are hidden and ad readiness is the debug key's `isInternetReady`.
  static inline bool DevBuild = false;
  // No banners; every rewarded or interstitial request completes at once as if it succeeded.
  static inline bool NoAds = false;

  static bool IsDevBuild() { return DevBuild; }
};

}  // namespace game
