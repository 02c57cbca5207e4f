/*
 * Sends HEAD requests to a local HTTPS server while a test world is stepped, and checks what
 * reaches the callback. The client is a singleton that makes progress as the world steps, so a
 * request is sent first, then frames run until its callback has stored an answer. The fixture's
 * Head helper wraps that wait; tests about frame timing or the end of the world call the client
 * directly. The server keeps a list of the requests it received, which shows what really went over
 * the wire.
 */
#include "engine/facilities/WebClient.h"

#include "tests/support/LocalHttpsServer.h"
#include "tests/support/WorldTest.h"

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

using engine::WebClient;
using engine::WebRequest;
using engine::WebResponse;
using testing_support::LocalHttpsServer;
using testing_support::StepUntilInRealTime;

class WebClientTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A fatal failure here makes the test framework skip the test body, so no test runs against a
    // server that did not start.
    ASSERT_TRUE(server.Started()) << server.Error();
  }
  // Sends the request and steps until its answer is in.
  WebResponse Head(const WebRequest& request) {
    std::optional<WebResponse> answer;
    WebClient::Get().Head(request, [&answer](const WebResponse& response) { answer = response; });
    EXPECT_FALSE(answer.has_value()) << "answered inside the call";
    EXPECT_TRUE(StepUntilInRealTime(world(), [&] { return answer.has_value(); }));
    // If the wait ends without an answer, the caller gets a default response and fails its own
    // checks instead of reading an empty optional.
    return answer.value_or(WebResponse{});
  }
  WebRequest Request(const char* name, const char* path, bool ownCa = true) {
    WebRequest request;
    request.url = server.Url(name, path);
    if (ownCa) request.caBundle = server.CaBundle();
    return request;
  }

  LocalHttpsServer server;
};

TEST_F(WebClientTest, HeadOverVerifiedTlsReadsTheAnswersHeadersInAnyCase) {
  const WebResponse response = Head(Request("tls", "/date"));
  EXPECT_TRUE(response.answered) << response.error;
  EXPECT_EQ(response.status, 200);
  ASSERT_NE(response.Header("date"), nullptr);
  EXPECT_EQ(*response.Header("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
  // Header returns a pointer, so this compares addresses: both spellings must find the same stored
  // entry, not just equal text.
  EXPECT_EQ(response.Header("DATE"), response.Header("Date"));
  EXPECT_EQ(response.Header("X-Absent"), nullptr);
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"HEAD /date"});
  EXPECT_EQ(WebClient::Get().RequestsSent(), 1);
  EXPECT_EQ(WebClient::Get().InFlight(), 0);
}

TEST_F(WebClientTest, ARedirectIsAnAnswerAndIsNotFollowed) {
  const WebResponse response = Head(Request("tls", "/redirect"));
  EXPECT_TRUE(response.answered) << response.error;
  EXPECT_EQ(response.status, 302);
  ASSERT_NE(response.Header("location"), nullptr);
  EXPECT_EQ(*response.Header("location"), "/date");
  EXPECT_EQ(*response.Header("date"), "Wed, 16 Nov 1994 09:00:00 GMT");
  // Further frames give a client that follows redirects the chance to send its second request,
  // which the server's list would then show.
  world().Steps(20);
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"HEAD /redirect"});
}

TEST_F(WebClientTest, NoAnswerWithoutAVerifiedTlsPeer) {
  struct Case {
    const char* what;
    WebRequest request;
  };
  WebRequest missingCa = Request("tls", "/date");
  missingCa.caBundle = "/nonexistent/ca.pem";
  WebRequest plainUrl;
  // Dropping the five letters of "https" leaves "://" and the rest, which goes behind "http" to
  // give the same address with the other scheme.
  plainUrl.url = "http" + server.Url("plain", "/date").substr(5);
  for (const Case& c : std::vector<Case>{
           {"a certificate the system does not trust", Request("tls", "/date", /*ownCa=*/false)},
           {"a certificate from an unknown CA", Request("untrusted", "/date")},
           {"a server that does not speak TLS", Request("plain", "/date")},
           {"a CA bundle that does not exist", missingCa},
           {"a plain http address", plainUrl},
           {"a port where nothing listens", Request("refused", "/date")},
       }) {
    SCOPED_TRACE(c.what);
    const WebResponse response = Head(c.request);
    EXPECT_FALSE(response.answered);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.headers.empty());
  }
  // The handshake with the plain server failed before any request went out, and an http
  // address is never contacted.
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebClientTest, AServerThatNeverAnswersIsGivenUpAfterTheTimeOut) {
  WebRequest request = Request("silent", "/date");
  request.timeoutSeconds = 0.3;
  const auto start = std::chrono::steady_clock::now();
  const WebResponse response = Head(request);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(response.answered);
  EXPECT_FALSE(response.error.empty());
  // The lower bound tells a time-out from a connection that fails at once; it sits a little under
  // 0.3 s to allow for timer slack.
  EXPECT_GE(took, 0.25);
  EXPECT_LT(took, 3.0);
}

TEST_F(WebClientTest, AFrameThatTakesLongerThanTheTimeOutDoesNotUseItUp) {
  WebRequest request = Request("tls", "/date");
  // The pause below lasts 0.6 s, twice this limit, so the request survives only if one long frame
  // is not charged to it in full.
  request.timeoutSeconds = 0.3;
  std::optional<WebResponse> answer;
  WebClient::Get().Head(request, [&answer](const WebResponse& response) { answer = response; });
  world().Step();
  // A scene being built: the game does not come back to the network for a while.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  // At most 400 frames with 2 ms of sleep each, so the loop gives up after roughly a second if no
  // answer comes.
  for (int frame = 0; frame < 400 && !answer; ++frame) {
    world().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->answered) << answer->error;
}

TEST_F(WebClientTest, ARequestStillUnderWayWhenTheWorldEndsIsDroppedUnanswered) {
  bool answered = false;
  WebClient::Get().Head(Request("silent", "/date"), [&answered](const WebResponse&) { answered = true; });
  world().Steps(5);
  // Makes sure the request is still open when the world goes; otherwise the last check would prove
  // nothing.
  EXPECT_EQ(WebClient::Get().InFlight(), 1);
  world_.reset();
  EXPECT_FALSE(answered);
}

}  // namespace
