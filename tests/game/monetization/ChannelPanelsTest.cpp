/*
 * Checks the panels around the ads by clicking buttons and raising game events, then reading what
 * the scripted channel shows. ChannelPanels builds a tree with VoskGameManager and ZorvAdsManager
 * at its root, wires the push item, native rectangle, bonus, game and pause panels into them and
 * wakes it as a whole; MessageAd adds a message item beside it. Visibility is read from active
 * flags, from the item's scale and from the channel's native ads, which are keyed by placement.
 * Videos and delays advance only when the world is stepped, so the steps between calls are part of
 * each test.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MiniLevel.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/monetization/AdDoubleVideoRewardPanel.h"
#include "game/monetization/GamePanel.h"
#include "game/monetization/OppoAdView.h"
#include "game/monetization/OriginAdsRect.h"
#include "game/monetization/PausePanel.h"
#include "game/monetization/StartScreen.h"
#include "game/monetization/VoskGameManager.h"
#include "game/monetization/ZorvAdsManager.h"
#include "game/monetization/ZorvMsgItem.h"
#include "game/monetization/ZorvPushItem.h"
#include "game/progression/DailyRewardSystem.h"
#include "tests/game/monetization/MonetizationTest.h"

namespace {

using namespace game;
using monetization_tests::MonetizationTest;

// A scene's channel panels, the way the main scene carries them.
class ChannelPanels : public MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    UseChannel(R"({"adDefaults": {"seconds": 1}})");
    engine::GameObject* root = MakeObject("channel panels");
    vosk = root->AddComponent<VoskGameManager>();
    ads = root->AddComponent<ZorvAdsManager>();

    engine::GameObject* push = engine::CreateUiObject("push item", root->GetTransform());
    pushItem = push->AddComponent<ZorvPushItem>();
    ads->zorvPushItem = pushItem;
    engine::GameObject* origin = engine::CreateUiObject("native rect", root->GetTransform());
    originRect = origin->AddComponent<OriginAdsRect>();
    originRect->realTrans = origin->GetComponent<engine::RectTransform>();
    ads->originAds = originRect;

    engine::GameObject* bonus = engine::CreateUiObject("bonus panel", root->GetTransform());
    bonusPanel = bonus->AddComponent<AdDoubleVideoRewardPanel>();
    bonusPanel->OKBtn = Button("OK", bonus);
    vosk->adDoubleVideoRewardPanel = bonusPanel;
    // The bonus panel, and the pause panel below, are switched off before the tree is woken, so
    // both start closed and a test can see them open.
    bonus->SetActive(false);

    engine::GameObject* game = engine::CreateUiObject("game panel", root->GetTransform());
    gamePanel = game->AddComponent<GamePanel>();
    gamePanel->exitBtn = Button("exit", game);
    engine::GameObject* pause = engine::CreateUiObject("pause panel", game->GetTransform());
    pausePanel = pause->AddComponent<PausePanel>();
    pausePanel->exitBtn = Button("pause exit", pause);
    pausePanel->cancelBtn = Button("pause cancel", pause);
    gamePanel->pausePanel = pausePanel;
    vosk->gamePanel = gamePanel;
    pause->SetActive(false);

    // Waking comes after all the wiring, so start-up code finds the references already set. The
    // extra step lets first-frame work finish before a test begins.
    world().Wake(root);
    world().Step();
  }
  engine::Button* Button(const std::string& name, engine::GameObject* parent) {
    return engine::CreateUiObject(name, parent->GetTransform())->AddComponent<engine::Button>();
  }
  // The push item and the native rectangle share the channel's native ad list and are told apart
  // only by placement: mini_video here, load_msg below.
  bool PushShown() { return Channel().NativeAds().count(ZorvAdsManager::mini_video) > 0; }
  bool NativeShown() { return Channel().NativeAds().count(ZorvAdsManager::load_msg) > 0; }

  VoskGameManager* vosk = nullptr;
  ZorvAdsManager* ads = nullptr;
  ZorvPushItem* pushItem = nullptr;
  OriginAdsRect* originRect = nullptr;
  AdDoubleVideoRewardPanel* bonusPanel = nullptr;
  GamePanel* gamePanel = nullptr;
  PausePanel* pausePanel = nullptr;
};

TEST_F(ChannelPanels, TakingTheSecondVideoOpensTheBonusPanelTwoSecondsLaterAndItsOKPays100) {
  UseChannel(R"({"adDefaults": {"seconds": 1, "playAgain": true}})");
  // The push item is put on screen first. Otherwise the later check that the bonus panel covers it
  // would pass without proving anything.
  ZorvAdsManager::showZorvPushItem();
  SimpleSaveSystem::Instance()->SetCoins(50);
  std::vector<std::pair<bool, bool>> answers;
  ZorvAdsManager::showRewarded(ZorvAdsManager::celebration,
                               [&answers](bool earned, bool again) { answers.emplace_back(earned, again); });
  // The video ends at 1 s and the panel is due 2 s later, at about 3 s. The steps add up to 2.85
  // s, when it must still be closed, and then to 3.15 s, when it must be open.
  world().StepSeconds(1.05);
  ASSERT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, true}}));
  world().StepSeconds(1.8);
  EXPECT_FALSE(bonusPanel->GetGameObject()->ActiveSelf());
  world().StepSeconds(0.3);
  ASSERT_TRUE(bonusPanel->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(NativeShown());
  EXPECT_FALSE(PushShown()) << "the panel covers the push item";

  // OK pays and also undoes the covering: the coins go from 50 to 150, the native ad leaves and
  // the push item returns.
  bonusPanel->OKBtn->Click();
  EXPECT_EQ(SimpleSaveSystem::Instance()->GetCoins(), 150);
  EXPECT_FALSE(bonusPanel->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(NativeShown());
  EXPECT_TRUE(PushShown());
}

TEST_F(ChannelPanels, AVideoWithoutTheSecondOneOpensNoBonusPanel) {
  ZorvAdsManager::showRewarded(ZorvAdsManager::dj_mfzs, [](bool, bool) {});
  // 4 s is well past the 1 s video plus the 2 s wait, so a bonus panel opened by mistake would be
  // seen.
  world().StepSeconds(4.0);
  EXPECT_FALSE(bonusPanel->GetGameObject()->ActiveSelf());
}

TEST_F(ChannelPanels, ThePushItemStaysHiddenUntilTheLastCoveringPopupCloses) {
  engine::GameObject* start = MakeObject("start screen");
  start->AddComponent<StartScreen>();
  // Waking the start screen is what shows the push item; the test makes no show call of its own
  // before the first check.
  world().Wake(start);
  EXPECT_TRUE(PushShown());
  // Covers are counted: two hides need two shows before the item returns. The count must not drop
  // below zero, because at -1 the next hide would only bring it back to 0 and leave the item
  // visible.
  ZorvPushItem::HideCurrentZorvPushItem();
  ZorvPushItem::HideCurrentZorvPushItem();
  EXPECT_FALSE(PushShown());
  ZorvPushItem::ShowCurrentZorvPushItem();
  EXPECT_FALSE(PushShown()) << "one pop-up still covers it";
  ZorvPushItem::ShowCurrentZorvPushItem();
  EXPECT_TRUE(PushShown());
  ZorvPushItem::ShowCurrentZorvPushItem();  // unmatched
  ZorvPushItem::HideCurrentZorvPushItem();
  EXPECT_FALSE(PushShown()) << "an unmatched show does not leave the next cover powerless";
  ZorvPushItem::ShowCurrentZorvPushItem();
  // Leaving the start screen takes the item away and also clears the current-item pointer, so
  // later hide and show calls have no item to act on.
  start->SetActive(false);
  EXPECT_FALSE(PushShown());
  EXPECT_EQ(ZorvPushItem::currentZorvPushItem.Get(), nullptr);
}

TEST_F(ChannelPanels, TheStartScreenLeavesThePushItemToAnOpenDailyRewardPopup) {
  // The flag has to be up before the start screen wakes, since that is when it decides whether to
  // show the push item.
  DailyRewardSystem::Instance()->PopUpOpened = true;
  engine::GameObject* start = MakeObject("start screen");
  start->AddComponent<StartScreen>();
  world().Wake(start);
  EXPECT_FALSE(PushShown());
  // The screen is switched off and on again because clearing the flag alone is not expected to
  // show anything; the decision is made anew when the screen is enabled.
  start->SetActive(false);
  DailyRewardSystem::Instance()->PopUpOpened = false;
  start->SetActive(true);
  EXPECT_TRUE(PushShown());
}

TEST_F(ChannelPanels, TheOppoConfirmationHaltsNamesItsActionAndRunsItOnlyOnOK) {
  UseChannel(R"({"channel": "oppo", "adDefaults": {"seconds": 0.5}})");
  engine::GameObject* dialog = engine::CreateUiObject("oppo dialog", vosk->GetTransform());
  auto* view = dialog->AddComponent<OppoAdView>();
  view->okBtn = Button("ok", dialog);
  view->cancelBtn = Button("cancel", dialog);
  view->titleText = engine::CreateUiObject("title", dialog->GetTransform())->AddComponent<engine::Text>();
  dialog->SetActive(false);
  vosk->oppoAdView = view;
  int undone = 0;
  auto undo = [&undone] { ++undone; };

  // The two Show calls cover both forms of the dialog: first the undo question without an ad, then
  // the reset question with an ad under the game_win placement. Both halt the game until a button
  // is clicked.
  view->Show(true, ZorvAdsManager::game_fail, undo, false);
  EXPECT_TRUE(GameManager::Instance()->IsHalted());
  EXPECT_EQ(view->titleText->GetText(), "确定撤销吗?");
  // The second half of the test expects its ad between 0.9 s and 1.1 s after Show, so a wait of
  // 1.2 s is long enough to prove that none comes here.
  world().StepSeconds(1.2);
  EXPECT_FALSE(Channel().CurrentAd()) << "this undo asks without an ad";
  // Cancel has to close the dialog and lift the halt without running the action, hence the zero
  // count.
  view->cancelBtn->Click();
  EXPECT_EQ(undone, 0);
  EXPECT_FALSE(dialog->ActiveSelf());
  EXPECT_FALSE(GameManager::Instance()->IsHalted());

  view->Show(false, ZorvAdsManager::game_win, undo, true);
  EXPECT_EQ(view->titleText->GetText(), "确定重置吗?");
  world().StepSeconds(0.9);
  EXPECT_FALSE(Channel().CurrentAd());
  world().StepSeconds(0.2);
  ASSERT_TRUE(Channel().CurrentAd());
  EXPECT_EQ(Channel().CurrentAd()->placement, "game_win");
  // OK is clicked about 1.1 s after Show, with the ad only just started. The action and the
  // release of the game do not wait for the ad to end.
  view->okBtn->Click();
  EXPECT_EQ(undone, 1);
  EXPECT_FALSE(GameManager::Instance()->IsHalted());
  // The button object can still be clicked by code after the dialog has closed, so the handler
  // itself must keep the action from running twice.
  view->okBtn->Click();
  EXPECT_EQ(undone, 1) << "a hidden dialog confirms nothing";
}

TEST_F(ChannelPanels, TheNativeRectangleIsDrawnWhereItLiesAndCoveredLikeThePushItem) {
  ZorvAdsManager::showOriginAds(nullptr, ZorvAdsManager::load_msg);
  ASSERT_TRUE(NativeShown());
  // The rectangle handed to the channel must equal the screen rectangle of realTrans, so the
  // native ad lies exactly over its place in the layout.
  EXPECT_EQ(Channel().NativeAds().at(ZorvAdsManager::load_msg), originRect->realTrans->GetScreenRect());
  // Hide and show only cover the rectangle for a while, and the same ad comes back. hideOriginAds
  // ends it for good and clears the current item.
  OriginAdsRect::HideCurrentOrigin();
  EXPECT_FALSE(NativeShown());
  OriginAdsRect::ShowCurrentOrigin();
  EXPECT_TRUE(NativeShown());
  ZorvAdsManager::hideOriginAds(ZorvAdsManager::load_msg);
  EXPECT_FALSE(NativeShown());
  EXPECT_EQ(OriginAdsRect::currentOriginItem.Get(), nullptr);
}

TEST_F(ChannelPanels, PauseExitReloadsTheDayHidesThePanelsAndReportsTheBoxGivenUp) {
  int reloads = 0;
  // Counts reload events from inside the world. It subscribes on enable and unsubscribes on
  // disable with the same object and method, so the event keeps no entry for a disabled counter.
  struct ReloadCounter : engine::Behaviour {
    int* count = nullptr;
    void OnReload() { ++*count; }
    void OnEnable() override { GameManager::s_OnReloadScene_event.Add(this, &ReloadCounter::OnReload); }
    void OnDisable() override { GameManager::s_OnReloadScene_event.Remove(this, &ReloadCounter::OnReload); }
  };
  engine::GameObject* counterObject = MakeObject("reload counter");
  // OnReload follows this pointer without a null check, so it has to be set before the object is
  // woken and can receive events.
  counterObject->AddComponent<ReloadCounter>()->count = &reloads;
  world().Wake(counterObject);
  // This stored number is the one the final report must carry as its level.
  engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_GlobalLvlNumber_Key, 6);

  // The exit button only opens the pause panel. The first round cancels and must cause no reload;
  // the second confirms and must cause exactly one.
  gamePanel->exitBtn->Click();
  ASSERT_TRUE(pausePanel->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(NativeShown());
  pausePanel->cancelBtn->Click();
  EXPECT_FALSE(pausePanel->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(NativeShown());
  EXPECT_EQ(reloads, 0);

  gamePanel->exitBtn->Click();
  pausePanel->exitBtn->Click();
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(gamePanel->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(pausePanel->GetGameObject()->ActiveSelf());
  // Asserting that the list is not empty protects the back() calls below, which are undefined on
  // an empty container.
  ASSERT_FALSE(Channel().Statistics().empty());
  EXPECT_EQ(Channel().Statistics().back().event, "self_inGame");
  EXPECT_EQ(Channel().Statistics().back().params,
            (std::map<std::string, std::string>{{"level", "6"}, {"complete", "2"}}));
}

TEST_F(ChannelPanels, TheExitButtonHidesWhileASpecialLevelIsPlayedAndThePanelWithANewBox) {
  engine::GameObject* exit = gamePanel->exitBtn->GetGameObject();
  // The events are raised directly, so no level or box has to be played. Only Playing together
  // with SpecialLevel hides the button; the popups after it bring the button back, and a regular
  // level leaves it visible.
  MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::Playing, MiniLevelType::SpecialLevel);
  EXPECT_FALSE(exit->ActiveSelf());
  MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::ShowPopups, MiniLevelType::SpecialLevel);
  EXPECT_TRUE(exit->ActiveSelf());
  MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::Playing, MiniLevelType::RegularLevel);
  EXPECT_TRUE(exit->ActiveSelf());
  LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::Open);
  EXPECT_TRUE(gamePanel->GetGameObject()->ActiveSelf());
  // A closed new box hides the whole panel, not just the button, while the Open state before it
  // changes nothing.
  LunchBox::s_OnStateChanged_event.Invoke(LunchBoxState::StartClosed);
  EXPECT_FALSE(gamePanel->GetGameObject()->ActiveSelf());
}

TEST_F(ChannelPanels, TheSettingsButtonShowsOnlyDuringTheVeryFirstMiniLevel) {
  engine::GameObject* button = MakeObject("settings button");
  engine::GameObject* popup = MakeObject("settings popup");
  popup->SetActive(false);
  vosk->settingBtn = button;
  vosk->settingPopup = popup;
  struct Case {
    int sceneIndex, miniLevel;
    bool active, shown;
  };
  // The first row meets all three conditions: scene 1, mini-level 1 and a request to show. Each
  // other row breaks exactly one of them, so a condition that is ignored makes its own row fail.
  for (const Case& c : {Case{1, 1, true, true}, Case{1, 1, false, false}, Case{1, 2, true, false},
                        Case{2, 1, true, false}}) {
    // Both numbers are stored before the call, because SetSetingBtn takes the current level from
    // the preferences and not from its argument.
    engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_SceneIndex_Key, c.sceneIndex);
    engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_MiniLvlNum_Key, c.miniLevel);
    vosk->SetSetingBtn(c.active);
    EXPECT_EQ(button->ActiveSelf(), c.shown) << c.sceneIndex << "/" << c.miniLevel << " " << c.active;
  }
  vosk->OnSettingBtnClick();
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_TRUE(vosk->congratsWaiting);
  EXPECT_EQ(VoskGameManager::instance.Get(), vosk);
}

class MessageAd : public ChannelPanels {
 protected:
  void SetUp() override {
    ChannelPanels::SetUp();
    // The item is created without a parent, so it is outside the tree woken by the base set-up and
    // needs its own Wake.
    engine::GameObject* object = engine::CreateUiObject("message item");
    item = object->AddComponent<ZorvMsgItem>();
    item->showRect = object->GetComponent<engine::RectTransform>();
    engine::GameObject* label = engine::CreateUiObject("desc", object->GetTransform());
    item->descTxt = label->AddComponent<engine::Text>();
    // This single entry is why the opened ad is later expected to report one click rectangle.
    item->clickRectArr.push_back(label->GetComponent<engine::RectTransform>());
    world().Wake(object);
  }
  // The item shows and hides by scaling, not by its active flag: 1 is visible and 0 is invisible.
  float Scale() const { return item->GetTransform()->GetLocalScale().x; }
  ZorvMsgItem* item = nullptr;
};

TEST_F(MessageAd, ShowsTheAdsTextOnceTheChannelOpensItAndShrinksWhenClosed) {
  UseChannel(R"({"ads": {"load_msg": {"desc": "今日便当推荐", "nativeId": 3}}})");
  int callbacks = 0;
  ZorvAdsManager::showMsgPushItem();  // no default message item in the scene: nothing happens
  item->Show("load_msg", [&callbacks] { ++callbacks; });
  // The text and the native data are there as soon as Show returns, but the item counts as open
  // only after the channel's answer in the next step.
  EXPECT_EQ(item->descTxt->GetText(), "今日便当推荐");
  EXPECT_EQ(item->_nativeData.id, 3);
  world().Step();
  EXPECT_TRUE(item->isOpen);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  ASSERT_TRUE(Channel().CurrentMessageAd());
  EXPECT_EQ(Channel().CurrentMessageAd()->clickRects.size(), 1u);
  // Closing has the same two stages: the scale drops to 0 at once, while isOpen and the channel's
  // ad change with the next step.
  item->Close();
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  world().Step();
  EXPECT_FALSE(item->isOpen);
  EXPECT_FALSE(Channel().CurrentMessageAd());
  EXPECT_EQ(callbacks, 0) << "an opened ad drops the callback";
}

TEST_F(MessageAd, WithNoAdReadyTheCallbackRunsAtOnceAndTheItemStaysInvisible) {
  UseChannel(R"({"ads": {"load_msg": {"ready": false}}})");
  int callbacks = 0;
  item->Show("load_msg", [&callbacks] { ++callbacks; });
  // The callback is counted before any step, so a missing ad must be noticed inside Show itself.
  EXPECT_EQ(callbacks, 1);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  world().Step();
  EXPECT_FALSE(Channel().CurrentMessageAd());
}

TEST_F(MessageAd, ClosedBeforeItOpenedItClosesAgainOnceOpen) {
  item->Show("load_msg", nullptr);
  // There is nothing open to close yet, so the request must take effect when the open answer
  // comes. Its flag must then be down again, and one more step removes the ad from the channel.
  item->Close();
  world().Step();  // the open answer arrives after the close was pressed
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(item->isClickClosebtn);
  world().Step();
  EXPECT_FALSE(Channel().CurrentMessageAd());
}

TEST_F(MessageAd, ChannelsWithoutMessageAdsShowNothing) {
  for (const char* name : {"sucai", "common", "vivo"}) {
    UseChannelNamed(name);
    int callbacks = 0;
    // The item is shared by the three passes, so its scale is set to 0 each time; a larger value
    // afterwards can only come from this pass.
    item->GetTransform()->SetLocalScale(engine::Vector3(0.0f));
    item->Show("load_msg", [&callbacks] { ++callbacks; });
    world().Step();
    EXPECT_FALSE(Channel().CurrentMessageAd()) << name;
    // This differs from a channel whose ad is not ready, where the callback runs at once. Here it
    // is not called at all.
    EXPECT_EQ(callbacks, 0) << name;
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << name;
  }
}

}  // namespace
