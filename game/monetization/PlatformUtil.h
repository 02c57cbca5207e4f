#pragma once
// The remote configuration as the red packets read it: whether the answer has arrived, and a
// cache of the values looked up since.
#include "engine/core/StaticReset.h"

#include <functional>
#include <map>
#include <string>

namespace game::HongbaoStarter {

class PlatformUtil {
 public:
  static inline bool IsGameParamsGot = false;
  static inline std::function<void(bool)> _cbGetGameParams;
  static inline std::map<std::string, std::string> GameConfigs;

  // Asks the channel for configuration `version`; `callback` gets the channel's success flag.
  static void GetGameConfigs(std::function<void(bool)> callback, int version);
  // The configuration answer: values asked for from now on come from it, whether it succeeded
  // or not (a failed answer leaves every value at its default).
  static void onGameParamFectched(bool result);
  // `defValue` before the answer, for a key the channel does not know, and for a blank value.
  static std::string GetGameParamValue(const std::string& key, const std::string& defValue);

 private:
  static inline engine::StaticReset s_reset{[] {
    IsGameParamsGot = false;
    _cbGetGameParams = nullptr;
    GameConfigs.clear();
  }};
};

}  // namespace game::HongbaoStarter
