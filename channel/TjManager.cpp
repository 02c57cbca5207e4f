/*
 * Turns level and custom events into named records with text parameters and hands them to the
 * current World's DesktopChannel, which stores them during the call.
 */
#include "channel/TjManager.h"

#include "channel/DesktopChannel.h"

namespace channel {

void TjManager::TJCustomEvent(const std::string& eventId) { DesktopChannel::Get().RecordStatistic(eventId, {}); }

void TjManager::TJCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes) {
  DesktopChannel::Get().RecordStatistic(eventId, attributes);
}

void TjManager::StartLevel(const std::string& level) {
  // Level events share the log with custom ones, so a custom event named "level_start" would look
  // the same there.
  DesktopChannel::Get().RecordStatistic("level_start", {{"level", level}});
}

void TjManager::FinishLevel(const std::string& level, const std::string& score) {
  DesktopChannel::Get().RecordStatistic("level_finish", {{"level", level}, {"score", score}});
}

}  // namespace channel
