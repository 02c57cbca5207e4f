#pragma once
// Web servers on 127.0.0.1 that a test starts for itself (local_https_server.py beside this
// file, with a throwaway CA made by openssl), so the web client is tried against real TLS with
// no outside network. They stop when this object goes.
#include "engine/core/World.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace testing_support {

class LocalHttpsServer {
 public:
  // Waits up to 20 s for the servers to come up; Error() says what went wrong if they did not.
  LocalHttpsServer();
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  bool Started() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // "https://127.0.0.1:<port><path>" for the server named "tls", "untrusted", "plain",
  // "silent" or "refused" (see the script).
  std::string Url(std::string_view server, std::string_view path = "/") const;
  // The CA that signed the "tls" server's certificate.
  const std::string& CaBundle() const { return caBundle_; }
  // The requests the servers have answered so far, as "HEAD /path".
  std::vector<std::string> Requests();

 private:
  // The lines the script has written so far, waiting at most `timeoutMs` for the first.
  void ReadLines(int timeoutMs);

  std::filesystem::path workDir_;
  pid_t pid_ = -1;
  int toServer_ = -1, fromServer_ = -1;
  bool ended_ = false;  // the script closed its output
  std::string partial_;
  std::vector<std::string> lines_;
  std::map<std::string, int, std::less<>> ports_;
  std::string caBundle_;
  std::string error_;
};

// Steps the World until the condition holds or `realSeconds` have passed; true when it held.
// Network answers take real time while a headless frame takes almost none, so while a web request
// is under way the frames are a millisecond of real time apart.
bool StepUntilInRealTime(engine::World& world, const std::function<bool()>& condition, double realSeconds = 10);

}  // namespace testing_support
