/*
 * Runs a Python script as a child process and talks to it through two pipes. The script's first
 * line is JSON with the ports and the CA, which the constructor stores; later lines are kept as
 * requests. ReadLines() gathers output for both start-up and Requests(), and closing the script's
 * input tells it to stop. A separate helper steps a World against the wall clock while answers are
 * awaited.
 */
#include "tests/support/LocalHttpsServer.h"

#include "engine/facilities/WebClient.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace {

// Taken from this source file's own path, so the source tree must still be in place when the tests
// run.
const std::filesystem::path kScript = std::filesystem::path(__FILE__).parent_path() / "local_https_server.py";

}  // namespace

LocalHttpsServer::LocalHttpsServer() {
  char pattern[] = "/tmp/bento-https-XXXXXX";
  if (!mkdtemp(pattern)) {
    error_ = "cannot make a work folder";
    return;
  }
  workDir_ = pattern;
  int in[2], out[2];
  // Close-on-exec keeps the child from inheriting the write end of its own input, with which it
  // would never see that input close. The dup2 copies lose the flag and so survive as stdin and
  // stdout.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
    error_ = "cannot make pipes";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  const std::string script = kScript.string(), folder = workDir_.string();
  char* argv[] = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                  const_cast<char*>(folder.c_str()), nullptr};
  const int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // While this process held the write end, reading would never report the end of the script's
  // output.
  close(out[1]);
  toServer_ = in[1];
  fromServer_ = out[0];
  if (spawned != 0) {
    // After a failed spawn the pid is unspecified; -1 keeps the destructor from waiting on it.
    pid_ = -1;
    error_ = "cannot start python3 (scripts/setup installs it)";
    return;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (lines_.empty() && !ended_ && std::chrono::steady_clock::now() < deadline) ReadLines(100);
  if (lines_.empty()) {
    error_ = ended_ ? "the test servers stopped before they came up (see the lines above)"
                    : "the test servers did not come up within 20 s";
    return;
  }
  const auto started = nlohmann::json::parse(lines_.front(), nullptr, false);
  // Drops the start-up line so that Requests() returns requests only.
  lines_.erase(lines_.begin());
  if (started.is_discarded() || !started.contains("ports") || !started.contains("ca")) {
    error_ = "the test servers wrote something unexpected";
    return;
  }
  for (const auto& [name, port] : started["ports"].items()) ports_[name] = port.get<int>();
  caBundle_ = started["ca"].get<std::string>();
}

LocalHttpsServer::~LocalHttpsServer() {
  if (toServer_ >= 0) close(toServer_);  // the script stops when its input closes
  if (pid_ > 0) {
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        // A script still running after 5 s is killed, then reaped by a blocking wait so that no
        // zombie stays.
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      usleep(10'000);
    }
  }
  if (fromServer_ >= 0) close(fromServer_);
  std::error_code ignored;
  if (!workDir_.empty()) std::filesystem::remove_all(workDir_, ignored);
}

std::string LocalHttpsServer::Url(std::string_view server, std::string_view path) const {
  auto it = ports_.find(server);
  // An unknown server name gives port 0 instead of an error.
  const int port = it == ports_.end() ? 0 : it->second;
  return "https://127.0.0.1:" + std::to_string(port) + std::string(path);
}

void LocalHttpsServer::ReadLines(int timeoutMs) {
  if (fromServer_ < 0) return;
  pollfd ready{fromServer_, POLLIN, 0};
  while (!ended_ && poll(&ready, 1, timeoutMs) > 0) {
    char buffer[4096];
    const ssize_t n = read(fromServer_, buffer, sizeof buffer);
    if (n <= 0) {
      ended_ = true;
      break;
    }
    partial_.append(buffer, static_cast<std::size_t>(n));
    // Only the first chunk is waited for; the rest is taken if already there.
    timeoutMs = 0;
  }
  // Moves out complete lines only: "HEAD /a\nHEA" yields "HEAD /a" and keeps "HEA" for the next
  // read.
  for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
    lines_.push_back(partial_.substr(0, end));
    partial_.erase(0, end + 1);
  }
}

bool StepUntilInRealTime(engine::World& world, const std::function<bool()>& condition, double realSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    world.Step();
    // Waits that are only game time pass at the speed of headless frames.
    if (engine::WebClient::Get().InFlight() > 0) usleep(1000);
  }
  return true;
}

std::vector<std::string> LocalHttpsServer::Requests() {
  ReadLines(0);
  return lines_;
}

}  // namespace testing_support
