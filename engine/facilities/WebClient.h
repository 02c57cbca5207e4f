#pragma once
// Asks web servers for things without holding up the frame. Transfers run inside libcurl's multi
// interface, which the World polls once per frame on the main loop; an answer is delivered there,
// in the first frame after it arrived, never inside the call that asked. One per World: when the
// World ends, transfers still under way are dropped unanswered.
#include "engine/core/World.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct WebRequest {
  std::string url;  // https only
  // A file of CA certificates that vouch for the server; empty: the system's.
  std::string caBundle;
  // The whole exchange, connecting included, is given up after this much real time.
  double timeoutSeconds = 10.0;
};

struct WebResponse {
  // False when no HTTP answer came: no connection, the TLS handshake or the certificate check
  // failed, the time ran out, the address was refused.
  bool answered = false;
  long status = 0;
  std::string error;  // why nothing came, for the log
  std::vector<std::pair<std::string, std::string>> headers;

  // The first header of that name, in any letter case; null when there is none.
  const std::string* Header(std::string_view name) const;
};

class WebClient : public WorldSystem {
 public:
  using OnResponse = std::function<void(const WebResponse&)>;

  // The current World's.
  static WebClient& Get();
  WebClient();
  ~WebClient() override;

  // A HEAD request over TLS with the server's certificate and name verified. Redirects are not
  // followed: a redirect is an answer like any other.
  void Head(const WebRequest& request, OnResponse onResponse);

  int RequestsSent() const { return requestsSent_; }
  int InFlight() const;

  void BeginFrame() override;

 private:
  struct Transfers;
  std::unique_ptr<Transfers> transfers_;
  int requestsSent_ = 0;
};

}  // namespace engine
