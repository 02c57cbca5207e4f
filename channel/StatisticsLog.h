#pragma once
// The statistics the game reports to the channel: kept in memory and appended to a JSON-lines
// file, one object per line: {"time": "2026-01-31T12:00:00.000Z", "event": "...", "params": {...}}.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace channel {

struct StatisticsEvent {
  std::string time;  // UTC, ISO 8601 with milliseconds
  std::string event;
  std::map<std::string, std::string> params;
};

class StatisticsLog {
 public:
  // Where lines go; empty keeps them in memory only.
  void SetFile(std::filesystem::path file);
  const std::filesystem::path& File() const { return file_; }

  void Record(std::string event, std::map<std::string, std::string> params);
  const std::vector<StatisticsEvent>& Events() const { return events_; }

  static std::string ToJsonLine(const StatisticsEvent& event);

 private:
  void Append(const StatisticsEvent& event);

  std::filesystem::path file_;
  bool warned_ = false;  // one warning per file that cannot be written
  std::vector<StatisticsEvent> events_;
};

}  // namespace channel
