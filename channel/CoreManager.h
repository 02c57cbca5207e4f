#pragma once
// The channel's identity, remote configuration, pages, and the server the network clock asks.
#include "engine/core/StaticReset.h"

#include <functional>
#include <string>

namespace channel {

class CoreManager {
 public:
  // Called with a success flag when the configuration asked for by InitGameConfig has arrived.
  static inline std::function<void(bool)> getGameConfigCallFun;

  static std::string GetChannel();
  static std::string GetPrjid();
  static std::string GetAppid();
  static std::string GetLsn();
  static std::string GetBuyUserId();
  // "0" or "1" when the switch is known, else empty.
  static std::string GetCustomSwitch(const std::string& key);

  static void InitGameConfig(int version);
  // Empty until a configuration has arrived, and for keys it does not hold.
  static std::string GetConfigValue(const std::string& key);
  // A per-channel value such as "QQ" or "Email"; empty when the channel has none.
  static std::string getConfigVigameValue(const std::string& key);

  // The web server whose date header the network clock reads (empty: none), and the CA
  // certificates that vouch for it (empty: the system's).
  static std::string GetTimeServer();
  static std::string GetTimeServerCaBundle();
  // The host of the cash-out help page (empty: none).
  static std::string GetCashOutHelpHost();

  static void OpenPrivacyPolicy();
  static void OpenUserAgreementByWeb();
  static void OpenFeedback();
  // The game's page in the channel's app store, where a player rates it.
  static void OpenAppStorePage();
  // Only http and https addresses are opened.
  static void OpenActivityWeb(const std::string& url, const std::string& title);

 private:
  static inline engine::StaticReset s_reset{[] { getGameConfigCallFun = nullptr; }};
};

}  // namespace channel
