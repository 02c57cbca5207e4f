#pragma once
// The channel's statistics. All values are text.
#include <map>
#include <string>

namespace channel {

class TjManager {
 public:
  static void TJCustomEvent(const std::string& eventId);
  static void TJCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes);
  static void StartLevel(const std::string& level);
  static void FinishLevel(const std::string& level, const std::string& score);
};

}  // namespace channel
