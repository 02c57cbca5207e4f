/*
 * Checks which web addresses may be opened, how the opener's command line is built and started,
 * and which page requests reach it. The page tests replace the real opener with a recorder, so no
 * browser starts. Pages without a configured address are instead shown by the channel itself,
 * provided a player is present.
 */
#include "channel/CoreManager.h"
#include "channel/PayManager.h"
#include "channel/UrlOpener.h"
#include "tests/channel/ChannelTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using channel::UrlOpener;

TEST(UrlOpener, OnlyHttpAndHttpsAddressesWithAHostAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme is matched in any letter case, but must stand at the very start and be followed by
  // a host. Spaces and control characters such as a newline or \x7f are refused anywhere in the
  // address.
  for (const Case& c : std::vector<Case>{
           {"https://example.org/tx/txsm.html?appid=1", true},
           {"http://example.org", true},
           {"HTTPS://Example.org/a", true},
           {"https://example.org/a;b$(reboot)`id`&c=|d", true},  // harmless as one argument
           {"file:///etc/passwd", false},
           {"javascript:alert(1)", false},
           {"ftp://example.org", false},
           {"-https://example.org", false},
           {"--help", false},
           {"https://", false},
           {"https:///path", false},
           {"https://exa mple.org", false},
           {"https://example.org/\nsecond", false},
           {"https://example.org/\x7f", false},
           {"", false},
       }) {
    EXPECT_EQ(UrlOpener::IsOpenableAddress(c.url), c.openable) << c.url;
    const auto command = UrlOpener::BuildCommand(c.url);
    // BuildCommand must apply the same test as IsOpenableAddress, so a caller that skips the check
    // still gets no command for a refused address.
    EXPECT_EQ(command.has_value(), c.openable) << c.url;
    if (command) {
      EXPECT_EQ(*command, (std::vector<std::string>{"xdg-open", c.url}));
    }
  }
}

TEST(UrlOpener, SpawnRunsTheProgramWithoutAShell) {
  // `true` ignores its arguments; a shell would have run the command substitution.
  const auto marker = std::filesystem::temp_directory_path() / "bento-url-opener-marker";
  // A marker left by an earlier run would fail the last check, so it is removed first.
  std::filesystem::remove(marker);
  EXPECT_TRUE(UrlOpener::Spawn({"true", "https://example.org/$(touch " + marker.string() + ")"}));
  // A program that cannot be started must be reported as false to the caller, not just fail in the
  // child process.
  EXPECT_FALSE(UrlOpener::Spawn({"/nonexistent/opener", "https://example.org"}));
  for (int i = 0; i < 50; ++i) UrlOpener::ReapFinished();
  EXPECT_FALSE(std::filesystem::exists(marker));
}

class ChannelPages : public channel_tests::ChannelTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before Channel() is used to install the recorder.
    ChannelTest::SetUp();
    Channel().SetPageOpener([this](const std::vector<std::string>& argv) {
      opened.push_back(argv);
      // Returning true reports the page as opened, the way a successful start would.
      return true;
    });
  }
  std::vector<std::vector<std::string>> opened;
};

TEST_F(ChannelPages, PagesOpenWithTheAddressAsOneArgumentAndOthersAreRefused) {
  UseSettings(R"({"pages": {"privacyPolicy": "https://example.org/privacy", "feedback": "file:///etc/passwd",
                            "moreGames": "https://example.org/more?a=1&b=2"}})");
  // Of the six requests three reach the opener: the file address, the page with no address and the
  // one with a space in its query are dropped. The & in the second address must arrive unsplit and
  // unquoted.
  channel::CoreManager::OpenPrivacyPolicy();
  channel::CoreManager::OpenFeedback();
  channel::CoreManager::OpenUserAgreementByWeb();  // not configured
  channel::PayManager::OpenMoreGame();
  channel::CoreManager::OpenActivityWeb("https://help.example.org/tx/txsm.html?appid=a b", "提现说明");
  channel::CoreManager::OpenActivityWeb("https://help.example.org/tx/txsm.html?appid=7", "提现说明");
  EXPECT_EQ(opened, (std::vector<std::vector<std::string>>{
                        {"xdg-open", "https://example.org/privacy"},
                        {"xdg-open", "https://example.org/more?a=1&b=2"},
                        {"xdg-open", "https://help.example.org/tx/txsm.html?appid=7"},
                    }));
}

TEST_F(ChannelPages, APageWithoutAnAddressIsTheChannelsOwnShownToAPlayerUntilClosed) {
  UseSettings(R"({"pages": {"privacyPolicy": "https://example.org/privacy"}})");
  channel::CoreManager::OpenUserAgreementByWeb();
  EXPECT_FALSE(Channel().ShownPage()) << "headless, nobody would close it";

  // From here on somebody can close a page, so the same request that showed nothing above now
  // shows the channel's own page.
  Channel().SetInteractive(true);
  channel::CoreManager::OpenPrivacyPolicy();
  EXPECT_FALSE(Channel().ShownPage()) << "an address is opened in the browser";
  channel::CoreManager::OpenUserAgreementByWeb();
  EXPECT_EQ(Channel().ShownPage(), "userAgreement");
  Channel().ClosePage();
  EXPECT_FALSE(Channel().ShownPage());
  // Just the privacy policy went to the browser; neither agreement request did.
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
