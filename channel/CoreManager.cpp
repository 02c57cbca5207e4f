/*
 * Forwards static calls to the current World's DesktopChannel and keeps no state here. The
 * identity, clock server and help host getters copy fields from its settings, the lookups go
 * through its maps, and the page calls end in its page opener. Configuration values need
 * InitGameConfig first and a later frame to deliver the answer.
 */
#include "channel/CoreManager.h"

#include "channel/DesktopChannel.h"
#include "engine/log/Log.h"

namespace channel {

std::string CoreManager::GetChannel() { return DesktopChannel::Get().Settings().channel; }
std::string CoreManager::GetPrjid() { return DesktopChannel::Get().Settings().prjid; }
std::string CoreManager::GetAppid() { return DesktopChannel::Get().Settings().appid; }
std::string CoreManager::GetLsn() { return DesktopChannel::Get().Settings().lsn; }
std::string CoreManager::GetBuyUserId() { return DesktopChannel::Get().Settings().buyUserId; }

std::string CoreManager::GetCustomSwitch(const std::string& key) { return DesktopChannel::Get().GetCustomSwitch(key); }

// Returns before there is an answer. The channel runs getGameConfigCallFun from a message at the
// start of a later frame, so the callback may still be installed after this call.
void CoreManager::InitGameConfig(int version) { DesktopChannel::Get().InitGameConfig(version); }

std::string CoreManager::GetConfigValue(const std::string& key) { return DesktopChannel::Get().GetConfigValue(key); }

std::string CoreManager::getConfigVigameValue(const std::string& key) {
  return DesktopChannel::Get().GetChannelValue(key);
}

std::string CoreManager::GetTimeServer() { return DesktopChannel::Get().Settings().timeServer; }
std::string CoreManager::GetTimeServerCaBundle() { return DesktopChannel::Get().Settings().timeServerCaBundle; }
std::string CoreManager::GetCashOutHelpHost() { return DesktopChannel::Get().Settings().cashOutHelpHost; }

void CoreManager::OpenPrivacyPolicy() { DesktopChannel::Get().OpenNamedPage("privacyPolicy"); }
void CoreManager::OpenUserAgreementByWeb() { DesktopChannel::Get().OpenNamedPage("userAgreement"); }
void CoreManager::OpenFeedback() { DesktopChannel::Get().OpenNamedPage("feedback"); }
void CoreManager::OpenAppStorePage() { DesktopChannel::Get().OpenNamedPage("appStore"); }

// The title only reaches the log; whether the page opened is not reported to the caller.
void CoreManager::OpenActivityWeb(const std::string& url, const std::string& title) {
  engine::Log::Debug("desktop channel: opening the page \"{}\"", title);
  DesktopChannel::Get().OpenPage(url);
}

}  // namespace channel
