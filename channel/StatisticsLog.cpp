/*
 * Stamps each event with the UTC time, keeps it in memory and then appends it to the file as one
 * JSON line. The memory copy comes first, so a failed write leaves Events() complete.
 */
#include "channel/StatisticsLog.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>

namespace channel {
namespace {

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder keeps the part below one second, and the format pads it to three digits: 7 ms
  // becomes ".007Z".
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return fmt::format("{}.{:03}Z", text, millis);
}

}  // namespace

// Setting the same file again keeps warned_, so calling this before every event does not repeat
// the warning.
void StatisticsLog::SetFile(std::filesystem::path file) {
  if (file != file_) warned_ = false;
  file_ = std::move(file);
}

void StatisticsLog::Record(std::string event, std::map<std::string, std::string> params) {
  events_.push_back({UtcNow(), std::move(event), std::move(params)});
  Append(events_.back());
}

std::string StatisticsLog::ToJsonLine(const StatisticsEvent& event) {
  nlohmann::json line{{"time", event.time}, {"event", event.event}, {"params", event.params}};
  // Texts from outside may hold broken UTF-8; replace it rather than lose the line.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void StatisticsLog::Append(const StatisticsEvent& event) {
  if (file_.empty()) return;
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << ToJsonLine(event) << '\n';
  // Flushed before the check, because a buffered write may fail only when it reaches the file.
  // Later events still try the file after a failure.
  out.flush();
  if (!out) {
    if (!warned_) engine::Log::Warning("statistics cannot be written to {}; keeping them in memory", file_.string());
    warned_ = true;
  }
}

}  // namespace channel
