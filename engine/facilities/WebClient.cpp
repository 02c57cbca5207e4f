#include "engine/facilities/WebClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>
#include <mutex>

namespace engine {

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

const std::string* WebResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameLetters(key, name)) return &value;
  }
  return nullptr;
}

struct WebClient::Transfers {
  struct Transfer {
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    OnResponse onResponse;
    // The time-out runs only while frames pump the transfer: a frame that takes seconds (a
    // scene being built) would otherwise use it up while the answer waits in the socket.
    double timeoutSeconds = 0;
    double pumpedSeconds = 0;
    std::chrono::steady_clock::time_point lastPump = std::chrono::steady_clock::now();
  };
  // The most of one frame's gap that counts against a time-out.
  static constexpr double kCountedGapSeconds = 0.1;

  Transfers() {
    InitCurlOnce();
    multi = curl_multi_init();
  }
  ~Transfers() {
    for (Transfer& transfer : running) {
      curl_multi_remove_handle(multi, transfer.easy);
      curl_easy_cleanup(transfer.easy);
    }
    curl_multi_cleanup(multi);
  }

  // Null, with the reason in `error`, when the request cannot even be set up.
  CURL* MakeHeadRequest(const WebRequest& request, Transfer& transfer, std::string& error) {
    CURL* easy = curl_easy_init();
    if (!easy) {
      error = "the web client could not start a request";
      return nullptr;
    }
    transfer.timeoutSeconds = std::max(0.001, request.timeoutSeconds);
    // curl's own limit is only a backstop; the pumped time-out above is the one that acts.
    const long timeoutMs = static_cast<long>(std::max(1.0, request.timeoutSeconds * 1000.0) * 20.0);
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
      if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_NOBODY, 1L);
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caBundle.empty()) set(CURLOPT_CAINFO, request.caBundle.c_str());
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Time-outs must not raise signals in a game process.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USERAGENT, "BentoDays");
    set(CURLOPT_ERRORBUFFER, transfer.errorText);
    set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
    if (code != CURLE_OK) {
      error = curl_easy_strerror(code);
      curl_easy_cleanup(easy);
      return nullptr;
    }
    return easy;
  }

  static WebResponse ResponseOf(Transfer& transfer, CURLcode result) {
    WebResponse response;
    if (result != CURLE_OK) {
      response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
      return response;
    }
    response.answered = true;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Only the final answer's headers: with redirects off there is just the one.
    for (curl_header* header = curl_easy_nextheader(transfer.easy, CURLH_HEADER, -1, nullptr); header;
         header = curl_easy_nextheader(transfer.easy, CURLH_HEADER, -1, header)) {
      response.headers.emplace_back(header->name, header->value);
    }
    return response;
  }

  CURLM* multi = nullptr;
  std::list<Transfer> running;  // a list, so the error buffers curl writes into never move
  // Requests that failed before they were sent, answered like the others on the next frame.
  std::vector<std::pair<OnResponse, WebResponse>> refused;
};

WebClient& WebClient::Get() { return World::Current().GetSystem<WebClient>(); }

WebClient::WebClient() : transfers_(std::make_unique<Transfers>()) {}

WebClient::~WebClient() = default;

int WebClient::InFlight() const {
  return static_cast<int>(transfers_->running.size() + transfers_->refused.size());
}

void WebClient::Head(const WebRequest& request, OnResponse onResponse) {
  ++requestsSent_;
  Transfers& t = *transfers_;
  t.running.emplace_back();
  Transfers::Transfer& transfer = t.running.back();
  transfer.onResponse = std::move(onResponse);
  std::string error;
  transfer.easy = t.multi ? t.MakeHeadRequest(request, transfer, error) : nullptr;
  if (transfer.easy && curl_multi_add_handle(t.multi, transfer.easy) != CURLM_OK) {
    error = "the web client could not queue the request";
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  }
  if (!transfer.easy) {
    if (error.empty()) error = "the web client is not available";
    WebResponse refused;
    refused.error = std::move(error);
    t.refused.emplace_back(std::move(transfer.onResponse), std::move(refused));
    t.running.pop_back();
  }
}

void WebClient::BeginFrame() {
  Transfers& t = *transfers_;
  // Answers are collected first and delivered after, so a callback may ask again at once.
  std::vector<std::pair<OnResponse, WebResponse>> answers = std::move(t.refused);
  t.refused.clear();
  if (!t.running.empty()) {
    int stillRunning = 0;
    curl_multi_perform(t.multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(t.multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      void* data = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &data);
      auto it = std::find_if(t.running.begin(), t.running.end(),
                             [data](const Transfers::Transfer& transfer) { return &transfer == data; });
      if (it == t.running.end()) continue;
      answers.emplace_back(std::move(it->onResponse), Transfers::ResponseOf(*it, result));
      curl_multi_remove_handle(t.multi, easy);
      curl_easy_cleanup(easy);
      t.running.erase(it);
    }
    const auto now = std::chrono::steady_clock::now();
    for (auto it = t.running.begin(); it != t.running.end();) {
      it->pumpedSeconds += std::min(std::chrono::duration<double>(now - it->lastPump).count(),
                                    Transfers::kCountedGapSeconds);
      it->lastPump = now;
      if (it->pumpedSeconds < it->timeoutSeconds) {
        ++it;
        continue;
      }
      WebResponse late;
      late.error = fmt::format("no answer within {:.1f} s", it->timeoutSeconds);
      answers.emplace_back(std::move(it->onResponse), std::move(late));
      curl_multi_remove_handle(t.multi, it->easy);
      curl_easy_cleanup(it->easy);
      it = t.running.erase(it);
    }
  }
  for (auto& [onResponse, response] : answers) {
    if (onResponse) onResponse(response);
  }
}

}  // namespace engine
