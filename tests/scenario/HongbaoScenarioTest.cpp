// The red packets of a fresh game booted headless on channel "opposd", as the player sees them:
// the new player's packet over the start screen, its claim into the cash-out window, the
// cash-out that never pays, the entry button, and the switch that turns it all off.
#include "channel/DesktopChannel.h"
#include "content/ui/HongbaoWindows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/monetization/ButtonTixian.h"
#include "game/monetization/HongbaoCtrl.h"
#include "game/monetization/HongbaoData.h"
#include "game/monetization/HongbaoFloatTips.h"
#include "game/monetization/HongbaoUIs.h"
#include "game/monetization/HongbaoWin.h"
#include "game/monetization/TixianWin.h"
#include "tests/scenario/BootedGameTest.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using game::HongbaoStarter::ButtonTixian;
using game::HongbaoStarter::HongbaoCtrl;
using game::HongbaoStarter::HongbaoData;
using game::HongbaoStarter::HongbaoUIs;
using game::HongbaoStarter::HongbaoWin;
using game::HongbaoStarter::TixianWin;

// Boots the game with chosen channel settings and follows the red packet from its offer through
// the claim to the cash-out window, or checks that none of it appears. Settings, and any stored
// record a test needs, must be in place before the world is stepped to the start screen. Pages the
// game would open are caught in a list instead of reaching a browser. Windows are checked by type
// and by the text of their named labels, and the claim by the JSON record in the prefs.
class RedPackets : public testing_support::BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    // Returning true tells the caller that the page opened, while the command line is only kept
    // for comparison.
    channel::DesktopChannel::Get().SetPageOpener([this](const std::vector<std::string>& argv) {
      opened.push_back(argv);
      return true;
    });
  }
  // Before the main scene has loaded, so the ad manager fetches these answers.
  void UseChannel(const std::string& json) {
    channel::DesktopChannel::Get().UseSettings(channel::ChannelSettings::Parse(json, "test"));
  }
  // A failed assertion here leaves only this helper; the calling test goes on to its own checks.
  void UntilTheDayOpens() {
    ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName); }, 600));
    world().StepSeconds(1.0);
  }
  template <typename T>
  bool WindowShown() {
    // Asks for an existing instance only, so a game that never made the window manager counts as
    // showing nothing.
    HongbaoUIs* uis = HongbaoUIs::InstanceIfAny();
    return uis && uis->isShowing<T>();
  }
  // A missing window or label gives a readable marker such as "<no Amount>", so the comparison
  // fails with a clear message instead of a null access.
  std::string TextOf(const char* window, const char* label) {
    engine::GameObject* object = world().FindGameObject(window);
    for (auto* text : object ? object->GetComponentsInChildren<engine::Text>(true) : std::vector<engine::Text*>{}) {
      if (text->GetGameObject()->GetName() == label) return text->GetText();
    }
    return "<no " + std::string(label) + ">";
  }
  std::string StoredRecord() { return PlayerPrefs::GetString(HongbaoData::SAVE_KEY, ""); }
  // The value -1 means there is no button at all, which keeps it apart from a button hidden by a
  // scale of 0.
  float EntryButtonScale() {
    auto* button = engine::FindObjectOfType<ButtonTixian>();
    return button ? button->GetTransform()->GetLocalScale().x : -1.0f;
  }

  std::vector<std::vector<std::string>> opened;
};

// The appid holds a space and an ampersand on purpose: the help page's query must carry it as
// a%20b%26c.
constexpr const char* kOpposdOn =
    R"({"channel": "opposd", "lsn": "10086", "appid": "a b&c", "config": {"hbsh": "1"},
        "cashOutHelpHost": "help.example.com", "pages": {"feedback": "https://example.com/feedback"}})";

TEST_F(RedPackets, TheNewPlayerClaimsThePacketIntoTheCashOutWindowWhichNeverPays) {
  UseChannel(kOpposdOn);
  UntilTheDayOpens();
  ASSERT_TRUE(WindowShown<HongbaoWin>()) << "the packet did not open as the day opened";
  EXPECT_TRUE(HongbaoCtrl::isEnable);
  EXPECT_EQ(TextOf("HongbaoWin", "Amount"), "8.88元");
  // The overlay covers the start screen: its play button is out of reach.
  engine::UIClick::Tap(content::kPlayButtonName, world());
  world().StepSeconds(0.5);
  // A tap that reached the play button would have begun opening the box within the half second.
  EXPECT_TRUE(BoxIs(game::LunchBoxState::StartClosed));
  EXPECT_TRUE(WindowShown<HongbaoWin>());

  ASSERT_TRUE(engine::UIClick::Tap(content::kHongbaoClaimButtonName, world()));
  // Both sides are parsed, so key order and spacing do not matter. No step separates the tap from
  // this check, so the record must be written and the windows swapped within the click itself.
  EXPECT_EQ(nlohmann::json::parse(StoredRecord()),
            nlohmann::json::parse(R"({"hongbaoAmount": 8.88, "gotNewUserHongbao": true})"));
  EXPECT_FALSE(WindowShown<HongbaoWin>());
  ASSERT_TRUE(WindowShown<TixianWin>());
  EXPECT_EQ(TextOf("TixianWin", "Amount"), "8.88元");
  EXPECT_EQ(TextOf("TixianWin", "UserId"), "用户ID：10086");
  EXPECT_EQ(TextOf("TixianWin", "Threshold"), "30元");
  EXPECT_EQ(TextOf("TixianWin", "Desc"), "余额满30元即可提现");

  ASSERT_TRUE(engine::UIClick::Tap(content::kTixianCashOutButtonName, world()));
  EXPECT_EQ(TextOf(game::HongbaoStarter::HongbaoFloatTips::kResourceName, content::kFloatTipTextName), "余额不足30元");
  // The refused cash-out must leave the amount untouched: 8.88 is below the threshold of 30, and
  // nothing is deducted.
  EXPECT_EQ(nlohmann::json::parse(StoredRecord())["hongbaoAmount"], 8.88);
  world().StepSeconds(2.6);  // shown 2 s, then it rises and fades for 0.5 s
  // The tip's object must be gone, not just faded out.
  EXPECT_EQ(world().FindGameObject(game::HongbaoStarter::HongbaoFloatTips::kResourceName), nullptr);

  ASSERT_TRUE(engine::UIClick::Tap(content::kTixianDescButtonName, world()));
  ASSERT_TRUE(engine::UIClick::Tap(content::kTixianSuggButtonName, world()));
  // In the order of the two taps. The first address is built from the configured help host and the
  // encoded appid, while the second is the feedback page exactly as configured.
  const std::vector<std::vector<std::string>> expected{
      {"xdg-open", "https://help.example.com/tx/txsm.html?appid=a%20b%26c"},
      {"xdg-open", "https://example.com/feedback"}};
  EXPECT_EQ(opened, expected);

  ASSERT_TRUE(engine::UIClick::Tap(content::kTixianCloseButtonName, world()));
  EXPECT_FALSE(HongbaoUIs::InstanceIfAny()->isShowingAny());
  // The day goes on under the overlay's windows once they are closed.
  PlayBox();
}

TEST_F(RedPackets, TheEntryButtonOpensTheCashOutWindowAndTellsWhenThePlayerIsBack) {
  // Stored before the day opens, so the game starts as it would for a player who has already
  // claimed.
  PlayerPrefs::SetString(HongbaoData::SAVE_KEY, R"({"hongbaoAmount": 8.88, "gotNewUserHongbao": true})");
  UseChannel(kOpposdOn);
  UntilTheDayOpens();
  EXPECT_FALSE(WindowShown<HongbaoWin>()) << "a claimed packet is offered once per installation";
  EXPECT_FLOAT_EQ(EntryButtonScale(), 1.0f);

  auto* button = engine::FindObjectOfType<ButtonTixian>();
  // A plain listener whose two methods count the events; the button refers to it by address.
  struct Counter {
    int shown = 0, back = 0;
    void Shown() { ++shown; }
    void Back() { ++back; }
  } counter;
  button->onShowTixianWin.Add(&counter, &Counter::Shown);
  button->onBackFromTixianWin.Add(&counter, &Counter::Back);
  ASSERT_TRUE(engine::UIClick::Tap(content::kTixianEntryButtonName, world()));
  EXPECT_EQ(counter.shown, 1);
  ASSERT_TRUE(WindowShown<TixianWin>());
  EXPECT_EQ(TextOf("TixianWin", "Amount"), "8.88元");
  // Still 0 while the window is open: only closing it counts as coming back.
  EXPECT_EQ(counter.back, 0);
  ASSERT_TRUE(engine::UIClick::Tap(content::kTixianCloseButtonName, world()));
  EXPECT_EQ(counter.back, 1);
  // The counter lives on this test's stack and the button outlives it, so both listeners are taken
  // off before the scope ends.
  button->onShowTixianWin.Remove(&counter, &Counter::Shown);
  button->onBackFromTixianWin.Remove(&counter, &Counter::Back);
}

// One row of the switch test: a label for failure messages, the channel settings as JSON, and
// whether red packets should be on.
struct SwitchCase {
  const char* name;
  const char* channel;
  bool enabled;
};

TEST_F(RedPackets, TheSwitchDecidesAndOffTheEntryButtonIsGoneAndDoesNothing) {
  // On the opposd channel a blank or "0" hbsh turns the feature off. Without a configuration the
  // buyer decides: none given leaves it on, "b42" turns it off. Another channel stays off even
  // with hbsh at "1".
  const SwitchCase cases[] = {
      {"hbsh blank", R"({"channel": "opposd", "config": {"hbsh": "  "}})", false},
      {"hbsh 0", R"({"channel": "opposd", "config": {"hbsh": "0"}})", false},
      {"no configuration, default buyer", R"({"channel": "opposd", "configAvailable": false})", true},
      {"no configuration, other buyer",
       R"({"channel": "opposd", "configAvailable": false, "buyUserId": "b42"})", false},
      {"another channel", R"({"channel": "oppo", "config": {"hbsh": "1"}})", false},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once, so each case closes the running game before
    // booting a new one, and the last boot is closed by the framework. Without the restart, a case
    // would inherit the windows and settings of the one before.
    TearDown();
    SetUp();
    UseChannel(c.channel);
    UntilTheDayOpens();
    EXPECT_EQ(HongbaoCtrl::isEnable, c.enabled);
    EXPECT_EQ(WindowShown<HongbaoWin>(), c.enabled);
    EXPECT_FLOAT_EQ(EntryButtonScale(), c.enabled ? 1.0f : 0.0f);
    // The remaining checks concern only the disabled state.
    if (c.enabled) continue;
    // The tap's result is ignored because a button scaled to 0 may not take it; what counts is
    // that no window opens and no record is written.
    engine::UIClick::Tap(content::kTixianEntryButtonName, world());
    EXPECT_FALSE(WindowShown<TixianWin>());
    EXPECT_EQ(StoredRecord(), "");
  }
}

TEST_F(RedPackets, ADamagedRecordWarnsAndKeepsTheClaimSoThePacketIsNotOfferedAgain) {
  // The text breaks off inside a third key, so it is not valid JSON as a whole, yet the two
  // complete fields before the break must still be recovered.
  PlayerPrefs::SetString(HongbaoData::SAVE_KEY, R"({"hongbaoAmount": 8.88, "gotNewUserHongbao": true, "hong)");
  UseChannel(kOpposdOn);
  // Capturing starts before the day opens, so a warning logged while the game loads is caught.
  engine::LogCapture log;
  UntilTheDayOpens();
  EXPECT_TRUE(log.Contains("red-packet record"));
  EXPECT_FALSE(WindowShown<HongbaoWin>());
  ASSERT_TRUE(engine::UIClick::Tap(content::kTixianEntryButtonName, world()));
  // The amount survives the damage as well as the claim flag.
  EXPECT_EQ(TextOf("TixianWin", "Amount"), "8.88元");
}

}  // namespace
