// The channel's own touches on the booted game, channel by channel: the settings' contact and
// feedback lines, the more-games button, the pause dialog's "放弃", the OPPO confirmation before
// undo and reset, the "common" channel's coin grant across restarts, the home report, the
// settings' quit confirmation and the back key while a red-packet window is up.
#include "channel/DesktopChannel.h"
#include "content/ui/ChannelPanels.h"
#include "content/ui/ExitDialog.h"
#include "engine/input/InputSimulator.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/debug/DevOptions.h"
#include "game/monetization/CommonChannelSetting.h"
#include "game/monetization/ExitDetector.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/PlayerInput.h"
#include "tests/scenario/BootedGameTest.h"

#include <filesystem>
#include <unistd.h>

namespace {

using engine::PlayerPrefs;
using game::CommonChannelSetting;

// Counts the undo and reset that take effect.
class UndoListener : public engine::Behaviour {
 public:
  int undos = 0;
  int reloads = 0;
  void OnUndo() { ++undos; }
  void OnReload() { ++reloads; }

 protected:
  void OnEnable() override {
    game::FoodPlacer::s_UndoButtonClicked_event.Add(this, &UndoListener::OnUndo);
    game::FoodPlacer::s_ReloadButtonClicked_event.Add(this, &UndoListener::OnReload);
  }
  void OnDisable() override {
    game::FoodPlacer::s_UndoButtonClicked_event.Remove(this, &UndoListener::OnUndo);
    game::FoodPlacer::s_ReloadButtonClicked_event.Remove(this, &UndoListener::OnReload);
  }
};

// The save is a real file, so a restart reads what the last run wrote. The channel is chosen
// before the game boots, as the installed package fixes it.
class ChannelPanelsInTheRealScenes : public testing_support::BootedGameTest {
 protected:
  void SetUp() override {
    static int counter = 0;
    saveDir_ = std::filesystem::temp_directory_path() /
               ("bento-channel-panels-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(saveDir_);
    testing_support::GameTest::SetUp();
    ASSERT_TRUE(PlayerPrefs::Open(saveDir_));
  }
  void TearDown() override {
    testing_support::GameTest::TearDown();
    PlayerPrefs::Close();
    game::DevOptions::DevBuild = false;
    std::error_code ignored;
    std::filesystem::remove_all(saveDir_, ignored);
  }

  channel::DesktopChannel& Channel() { return channel::DesktopChannel::Get(); }
  void Boot(const std::string& channelJson) {
    Channel().UseSettings(channel::ChannelSettings::Parse(channelJson, "test"));
    content::BootGame();
  }
  // The process ends and the player starts the game again on the same save.
  void Restart(const std::string& channelJson) {
    world_.reset();
    PlayerPrefs::Close();
    ASSERT_TRUE(testing_support::AllEventsEmpty());
    ASSERT_TRUE(PlayerPrefs::Open(saveDir_));
    world_ = std::make_unique<engine::World>();
    Boot(channelJson);
  }
  void UntilStartScreen() {
    ASSERT_TRUE(world().StepUntil(
        [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600));
    world().StepSeconds(1.0);  // the start screen finishes coming in
  }
  void OpenSettings() {
    ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsButtonName, world()));
    world().Steps(3);
  }
  void OpenTheBox() {
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
    ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
  }
  // Text of a named label, or nullopt when the object is gone.
  std::optional<std::string> TextOf(const char* name) {
    engine::GameObject* object = world().FindGameObject(name);
    if (!object) return std::nullopt;
    auto* text = object->GetComponentInChildren<engine::Text>(true);
    return text ? std::optional<std::string>(text->GetText()) : std::nullopt;
  }
  int Coins() { return PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0); }

  std::filesystem::path saveDir_;
};

struct CaptionCase {
  const char* name;
  const char* channelJson;
  bool devBuild;
  std::optional<std::string> contact;     // the customer-service line, nullopt: removed
  std::optional<std::string> email;       // the feedback line
  bool moreGames;                         // the more-games button stays
};

TEST_F(ChannelPanelsInTheRealScenes, TheSettingsLinesAndTheMoreGamesButtonFollowTheChannel) {
  const CaptionCase cases[] = {
      {"oppo with a contact", R"({"channel": "oppo", "channelValues": {"QQ": "12345", "Email": "a@b.c"}})", false,
       "客服QQ:12345", std::nullopt, true},
      {"oppoml without a contact", R"({"channel": "oppoml"})", false, std::nullopt, std::nullopt, true},
      {"vivo with an address", R"({"channel": "vivo", "channelValues": {"QQ": "12345", "Email": "a@b.c"}})", false,
       std::nullopt, "反馈邮箱:a@b.c", false},
      {"vivoml without an address", R"({"channel": "vivoml"})", false, std::nullopt, std::nullopt, false},
      {"another channel", R"({"channel": "huawei", "channelValues": {"QQ": "12345", "Email": "a@b.c"}})", false,
       std::nullopt, std::nullopt, false},
      {"development build falls back", R"({"channel": "huawei"})", true,
       std::string("客服QQ:") + content::kEditorServiceContact,
       std::string("反馈邮箱:") + content::kEditorFeedbackEmail, true},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    game::DevOptions::DevBuild = c.devBuild;
    Restart(c.channelJson);
    UntilStartScreen();
    EXPECT_EQ(Shown(content::kMoreGamesButtonName), c.moreGames);
    OpenSettings();
    EXPECT_EQ(TextOf(content::kServiceContactName), c.contact);
    EXPECT_EQ(TextOf(content::kFeedbackEmailName), c.email);
    if (c.email) {
      EXPECT_TRUE(Shown(content::kFeedbackEmailName));
    }
  }
}

TEST_F(ChannelPanelsInTheRealScenes, TheMoreGamesButtonOpensTheChannelsGameList) {
  std::vector<std::vector<std::string>> opened;
  Channel().SetPageOpener([&opened](const std::vector<std::string>& argv) {
    opened.push_back(argv);
    return true;
  });
  Boot(R"({"channel": "oppo", "pages": {"moreGames": "https://example.org/more"}})");
  UntilStartScreen();
  ASSERT_TRUE(engine::UIClick::Tap(content::kMoreGamesButtonName, world()));
  EXPECT_EQ(opened, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/more"}}));
}

TEST_F(ChannelPanelsInTheRealScenes, ThePauseDialogsExitReadsGiveUpOnlyOnThe4399Channel) {
  for (const auto& [channelJson, caption] : {std::pair{R"({"channel": "ad4399"})", "放弃"},
                                            std::pair{R"({"channel": "oppo"})", "退出"}}) {
    SCOPED_TRACE(channelJson);
    Restart(channelJson);
    UntilStartScreen();
    OpenTheBox();
    ASSERT_TRUE(engine::UIClick::Tap(content::kPauseButtonName, world()));
    world().Steps(2);
    ASSERT_TRUE(Shown(content::kPauseExitButtonName));
    EXPECT_EQ(TextOf(content::kPauseExitButtonName), caption);
  }
}

TEST_F(ChannelPanelsInTheRealScenes, OnOppoUndoAndResetAskFirstAndTheAdComesASecondLaterWhenDue) {
  Boot(R"({"channel": "oppo", "adDefaults": {"seconds": 0.5}})");
  auto* listener = MakeObject("UndoListener")->AddComponent<UndoListener>();
  engine::DontDestroyOnLoad(listener->GetGameObject());
  UntilStartScreen();
  OpenTheBox();
  // The buttons come up with the first food; the box is empty here, which undo and reset take in stride.
  auto* placer = engine::FindObjectOfType<game::FoodPlacer>();
  ASSERT_NE(placer, nullptr);
  placer->undoUIGobj->SetActive(true);
  placer->reloadUIGobj->SetActive(true);
  auto title = [&] { return TextOf("OppoAdView"); };
  auto confirmShown = [&] { return Shown(content::kConfirmOkButtonName); };

  // First undo: asked, and no ad follows.
  ASSERT_TRUE(engine::UIClick::Tap(game::PlayerInput::kUndoButtonName, world()));
  ASSERT_TRUE(confirmShown());
  EXPECT_TRUE(game::GameManager::Instance()->IsHalted());
  world().StepSeconds(1.5);
  EXPECT_FALSE(Channel().CurrentAd());
  ASSERT_TRUE(engine::UIClick::Tap(content::kConfirmOkButtonName, world()));
  EXPECT_FALSE(confirmShown());
  EXPECT_EQ(listener->undos, 1);

  // Second undo: asked, and the interstitial comes a second later; cancel undoes nothing.
  ASSERT_TRUE(engine::UIClick::Tap(game::PlayerInput::kUndoButtonName, world()));
  ASSERT_TRUE(confirmShown());
  world().StepSeconds(0.8);
  EXPECT_FALSE(Channel().CurrentAd());
  world().StepSeconds(0.4);
  ASSERT_TRUE(Channel().CurrentAd());
  EXPECT_EQ(Channel().CurrentAd()->placement, game::ZorvAdsManager::game_fail);
  ASSERT_TRUE(world().StepUntil([&] { return !Channel().CurrentAd(); }, 120));
  ASSERT_TRUE(engine::UIClick::Tap(content::kConfirmCancelButtonName, world()));
  EXPECT_EQ(listener->undos, 1);
  EXPECT_FALSE(game::GameManager::Instance()->IsHalted());

  // Reset asks with its own word and always brings its ad.
  world().StepSeconds(10.0);  // interstitials rest for 10 s after one has shown
  ASSERT_TRUE(engine::UIClick::Tap("Reload Button", world()));
  ASSERT_TRUE(confirmShown());
  EXPECT_NE(title()->find("确定重置吗?"), std::string::npos) << *title();
  world().StepSeconds(1.2);
  ASSERT_TRUE(Channel().CurrentAd());
  EXPECT_EQ(Channel().CurrentAd()->placement, game::ZorvAdsManager::game_win);
  ASSERT_TRUE(world().StepUntil([&] { return !Channel().CurrentAd(); }, 120));
  ASSERT_TRUE(engine::UIClick::Tap(content::kConfirmOkButtonName, world()));
  EXPECT_EQ(listener->reloads, 1);
}

TEST_F(ChannelPanelsInTheRealScenes, TheCommonChannelGrants99999CoinsOncePerInstallation) {
  Boot(R"({"channel": "common"})");
  UntilStartScreen();
  EXPECT_EQ(Coins(), CommonChannelSetting::kGrantedCoins);
  EXPECT_EQ(PlayerPrefs::GetInt(CommonChannelSetting::CommonChannelSettingStr, 0), 1);

  // Spent down, the balance is not topped up again by a later start.
  game::SimpleSaveSystem::Instance()->SetCoins(40);
  Restart(R"({"channel": "common"})");
  UntilStartScreen();
  EXPECT_EQ(Coins(), 40);
}

TEST_F(ChannelPanelsInTheRealScenes, OtherChannelsGrantNothingAndMarkNothing) {
  Boot(R"({"channel": "sucai"})");
  UntilStartScreen();
  EXPECT_LT(Coins(), CommonChannelSetting::kGrantedCoins);
  EXPECT_FALSE(PlayerPrefs::HasKey(CommonChannelSetting::CommonChannelSettingStr));
}

TEST_F(ChannelPanelsInTheRealScenes, TheHomeIsReportedOnceARunWhenTheStartScreenFirstShows) {
  engine::LogCapture log;
  Boot("{}");
  UntilStartScreen();
  EXPECT_EQ(log.Count("--OnHome"), 1);
  game::GameManager::s_OnReloadScene_event.Invoke();  // the pause dialog's exit reloads the day
  world().StepSeconds(1.0);
  UntilStartScreen();
  EXPECT_EQ(log.Count("--OnHome"), 1);
  Restart("{}");
  UntilStartScreen();
  EXPECT_EQ(log.Count("--OnHome"), 2);
}

TEST_F(ChannelPanelsInTheRealScenes, TheSettingsQuitAsksFirstAndQuitsOnlyWhenSure) {
  Boot("{}");
  UntilStartScreen();
  OpenSettings();
  ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsQuitButtonName, world()));
  world().Steps(2);
  ASSERT_TRUE(Shown(content::kExitPanelName));
  EXPECT_TRUE(Channel().NativeAds().count(game::ZorvAdsManager::load_msg));
  ASSERT_TRUE(engine::UIClick::Tap(content::kExitPanelCancelButtonName, world()));
  EXPECT_FALSE(Shown(content::kExitPanelName));
  EXPECT_FALSE(Channel().NativeAds().count(game::ZorvAdsManager::load_msg));
  EXPECT_FALSE(world().QuitRequested());

  ASSERT_TRUE(engine::UIClick::Tap(content::kSettingsQuitButtonName, world()));
  world().Steps(2);
  ASSERT_TRUE(engine::UIClick::Tap(content::kExitPanelSureButtonName, world()));
  EXPECT_TRUE(world().QuitRequested());
}

TEST_F(ChannelPanelsInTheRealScenes, WhileARedPacketWindowIsUpTheBackKeyBelongsToIt) {
  bool redPacketUp = true;
  Boot("{}");
  UntilStartScreen();
  game::ExitDetector::redPacketWindowShowing = [&redPacketUp] { return redPacketUp; };
  engine::InputSimulator(world()).KeyTap(engine::KeyCode::Escape);
  EXPECT_FALSE(Shown(content::kExitDialogName));
  redPacketUp = false;
  engine::InputSimulator(world()).KeyTap(engine::KeyCode::Escape);
  EXPECT_TRUE(Shown(content::kExitDialogName));
  game::ExitDetector::redPacketWindowShowing = nullptr;
}

}  // namespace
