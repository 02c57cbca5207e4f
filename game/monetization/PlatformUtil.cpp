/*
 * Requests the remote configuration and answers lookups from it. GetGameConfigs stores the
 * callback and sends the request, onGameParamFectched opens the lookups and passes the result on,
 * and GetGameParamValue reads each key through the GameConfigs cache. Until the answer is in,
 * lookups return the caller's default and cache nothing.
 */
#include "game/monetization/PlatformUtil.h"

#include "channel/CoreManager.h"
#include "engine/log/Log.h"
#include "game/debug/DevOptions.h"

#include <string_view>

namespace game::HongbaoStarter {

namespace {

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlank);
  // Text made only of blanks becomes empty, which GetGameParamValue then treats as a missing
  // value.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlank) - first + 1));
}

}  // namespace

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version) {
  _cbGetGameParams = std::move(callback);
  // A new request closes the lookups again: even keys already cached give the default until the
  // next answer.
  IsGameParamsGot = false;
  // Set before the request goes out, so that even an immediate answer finds its handler.
  channel::CoreManager::getGameConfigCallFun = &PlatformUtil::onGameParamFectched;
  channel::CoreManager::InitGameConfig(version);
}

void PlatformUtil::onGameParamFectched(bool result) {
  // The old values go before the callback runs, so its lookups read the new answer.
  GameConfigs.clear();
  IsGameParamsGot = true;
  engine::Log::Debug("red packets: configuration answered, result {}", result);
  // Copied: the callback may ask for the configuration again and install another one.
  const auto callback = _cbGetGameParams;
  if (callback) callback(result);
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue) {
  if (!IsGameParamsGot) {
    engine::Log::Debug("GetGameParamValue {} before the configuration arrived: {}", key, defValue);
    return defValue;
  }
  if (auto cached = GameConfigs.find(key); cached != GameConfigs.end()) {
    engine::Log::Debug("GetGameParamValue {}: {}", key, cached->second);
    return cached->second;
  }
  // The development build answers with the defaults, as the editor does without the channel.
  std::string value = DevOptions::IsDevBuild() ? std::string() : Trimmed(channel::CoreManager::GetConfigValue(key));
  if (value.empty()) value = defValue;
  // A default is cached too. If a blank key is first asked for with "5" and later with "8", both
  // calls return "5" until the next answer clears the cache.
  GameConfigs[key] = value;
  engine::Log::Debug("GetGameParamValue {}: {}", key, value);
  return value;
}

}  // namespace game::HongbaoStarter
