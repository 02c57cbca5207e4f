/*
 * Checks a web address, builds the opener's command line and starts it without waiting for it to
 * end. BuildCommand yields the arguments that Spawn takes. Started process ids stay in one shared
 * list until ReapFinished collects them, which Spawn also does before starting another.
 */
#include "channel/UrlOpener.h"

#include "engine/log/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

extern char** environ;

namespace channel {
namespace {

std::vector<pid_t>& Running() {
  static std::vector<pid_t> running;
  return running;
}

// The prefix must be lower case, since the text alone is lowered before comparing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool UrlOpener::IsOpenableAddress(std::string_view url) {
  std::size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (rest >= url.size() || url[rest] == '/') return false;  // no host
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

std::optional<std::vector<std::string>> UrlOpener::BuildCommand(std::string_view url) {
  if (!IsOpenableAddress(url)) return std::nullopt;
  return std::vector<std::string>{"xdg-open", std::string(url)};
}

bool UrlOpener::Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  ReapFinished();
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // The argument array must end with a null pointer, as for exec.
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so strerror gets that value and not errno.
  const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (error != 0) {
    engine::Log::Warning("cannot start {}: {}", argv[0], std::strerror(error));
    return false;
  }
  Running().push_back(pid);
  return true;
}

void UrlOpener::ReapFinished() {
  auto& running = Running();
  std::erase_if(running, [](pid_t pid) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, its pid once it has been collected
    // and -1 on an error such as no such child, so an id leaves the list in the last two cases.
    return waitpid(pid, &status, WNOHANG) != 0;  // finished, or not ours any more
  });
}

}  // namespace channel
