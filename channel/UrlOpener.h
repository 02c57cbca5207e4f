#pragma once
// Opens web pages through the desktop's URL opener. The address is handed over as one argument
// to the program itself, never through a shell, and only http and https addresses go out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace channel {

class UrlOpener {
 public:
  // An http or https address with a host and no spaces or control characters.
  static bool IsOpenableAddress(std::string_view url);
  // {"xdg-open", url}, or nothing for an address that is not openable.
  static std::optional<std::vector<std::string>> BuildCommand(std::string_view url);
  // Starts argv[0] (looked up on PATH) with these arguments; false when it could not start.
  static bool Spawn(const std::vector<std::string>& argv);
  // Collects openers that have finished, so none lingers as a zombie.
  static void ReapFinished();
};

}  // namespace channel
