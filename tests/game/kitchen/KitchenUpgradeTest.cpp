// The kitchen as a day scene builds it (its room, table and props and the upgrade cards), bought
// through the cards' own buttons.
#include "content/kitchen/KitchenScenery.h"
#include "content/kitchen/KitchenUpgradePanel.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/FeedbackEffects.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/kitchen/KitchenEnvironment.h"
#include "game/kitchen/KitchenPropItem.h"
#include "game/kitchen/KitchenUpgradeCard.h"
#include "game/kitchen/KitchenUpgradeItem.h"
#include "game/kitchen/KitchenVariants.h"
#include "game/kitchen/OnPropUpgrade.h"
#include "game/kitchen/OnRoomUpgrade.h"
#include "game/kitchen/OnTableUpgrade.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using game::KitchenUpgradeItem;

// A namespace-level counter keeps its value from one test to the next, so the test that subscribes
// Heard sets it back to zero first.
int heard = 0;
void Heard() { ++heard; }

// Builds the day scene's kitchen from a prepared save and reads back what a player would see:
// which card buttons show, and which entries of the room, table and prop lists are switched on.
// Purchases go through Tap, so a hidden or disabled button makes the test fail rather than being
// bypassed. Build must run before Card, Rooms, Tables or Props, since these look up objects it
// creates.
class Kitchen : public monetization_tests::MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    UseChannel(R"({"adDefaults": {"seconds": 0.2}})");
  }

  // The save as it stands when the kitchen is built; then the upgrade screen is opened.
  void Build(int coins, int level = 1) {
    // The save is written before the scenery exists because the items take their level from it;
    // changing these keys afterwards would leave the built kitchen on its old level.
    PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, coins);
    // This number returns as lastMissionID in the analytics events of the video upgrade.
    PlayerPrefs::SetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 5);
    // The level is stored as given, even outside 1 to 10, which lets a test build a kitchen from a
    // damaged save.
    for (const char* key : {"Room", "Table", "Prop"}) PlayerPrefs::SetInt(key, level);
    kitchen = content::BuildKitchenScenery();
    content::BuildKitchenUpgradePanel(kitchen);
    // The new objects get a step to start before the state changes. A delay of 0 still takes
    // effect through stepping, hence the two further steps before any button is looked at.
    world().Step();
    game::GameManager::Instance()->ChangeGameState(game::GameState::KitchenUpgrade, 0.0f);
    world().Steps(2);
  }
  int Coins() { return PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key); }
  bool Tap(const std::string& name) { return engine::UIClick::Tap(name.c_str(), world()); }
  bool Shown(const std::string& name) {
    // An object that cannot be found counts as hidden, and so does one whose parent is switched
    // off.
    engine::GameObject* object = world().FindGameObject(name);
    return object && object->ActiveInHierarchy();
  }
  // Which of a card's four buttons show, as "coins", "video", "not ready", "max".
  std::vector<std::string> Buttons(const char* item) {
    std::vector<std::string> shown;
    const std::string name = item;
    // The checks run in a fixed order, so an expected list has to name its buttons in that order
    // too.
    if (Shown(name + content::kCoinsUpgradeButtonSuffix)) shown.push_back("coins");
    if (Shown(name + content::kRvUpgradeButtonSuffix)) shown.push_back("video");
    if (Shown(name + content::kNoRvUpgradeButtonSuffix)) shown.push_back("not ready");
    if (Shown(name + content::kMaxUpgradeButtonSuffix)) shown.push_back("max");
    return shown;
  }
  // The name is put together from the item, so "Table" finds TableUpgradeCard; the panel must
  // already be built.
  game::KitchenUpgradeCard& Card(const char* item) {
    return *world().FindGameObject(std::string(item) + "UpgradeCard")->GetComponent<game::KitchenUpgradeCard>();
  }
  // Returns the positions of the entries that are switched on, skipping empty slots without
  // renumbering the rest: with slot 0 empty and slot 1 active the result is {1}. It looks at the
  // object's own switch, so a hidden parent does not matter.
  template <typename T>
  static std::vector<int> ShownEntries(const std::vector<engine::Ref<T>>& entries) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] && game::ObjectOf(entries[i].Get())->ActiveSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  std::vector<int> Rooms() { return ShownEntries(kitchen.room->GetComponent<game::OnRoomUpgrade>()->rooms); }
  std::vector<int> Tables() { return ShownEntries(kitchen.table->GetComponent<game::OnTableUpgrade>()->tables); }
  std::vector<int> Props() { return ShownEntries(kitchen.props->GetComponent<game::OnPropUpgrade>()->propItems); }

  content::KitchenScenery kitchen;
};

// Build is not used here because it would write the level keys, and the point is that reading a
// missing level gives 1 and stores it.
TEST_F(Kitchen, AFreshSaveStartsEveryItemAtLevelOneWithItsFirstVariants) {
  PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, 500);
  kitchen = content::BuildKitchenScenery();
  content::BuildKitchenUpgradePanel(kitchen);
  world().Step();
  for (KitchenUpgradeItem* item : {kitchen.room, kitchen.table, kitchen.props}) {
    EXPECT_EQ(item->UpgradeLevel, 1);
    EXPECT_EQ(item->RequiredCoins(), 175);
    EXPECT_EQ(PlayerPrefs::GetInt(game::ToString(item->ItemType)), 1) << "the level is stored when first read";
  }
  // Level 1 is the odd one out: the room shows entry 0 while the table already shows entry 1, and
  // the props show nothing yet.
  EXPECT_EQ(Rooms(), std::vector<int>{0});
  EXPECT_EQ(Tables(), std::vector<int>{1});
  EXPECT_EQ(Props(), std::vector<int>{});
  EXPECT_FALSE(Shown(content::kKitchenUpgradeScreenName)) << "only in the kitchen-upgrade state";
  game::GameManager::Instance()->ChangeGameState(game::GameState::KitchenUpgrade, 0.0f);
  world().Steps(2);
  EXPECT_TRUE(Shown(content::kKitchenUpgradeScreenName));
  EXPECT_EQ(Card("Table").upgradeLevel_text->GetText(), "等级1");
  EXPECT_EQ(Card("Table").coinsToUpgrade_text->GetText(), "175");
}

// Nine purchases lead from level 1 to level 10, costing 175 × (1 + 2 + … + 9) = 175 × 45 = 7875
// and leaving 2125 of the 10000 coins.
TEST_F(Kitchen, EachLevelCostsItsNumberTimes175AndTheWholeWayIs7875AfterWhichOnlyTheMaximumShows) {
  Build(10000);
  engine::LogCapture log;
  std::vector<int> prices;
  for (int level = 1; level < 10; ++level) {
    // The price is read from the card before the tap, so every round also checks that the previous
    // purchase refreshed the text.
    prices.push_back(std::stoi(Card("Room").coinsToUpgrade_text->GetText()));
    const int before = Coins();
    ASSERT_TRUE(Tap("RoomCoinsUpgradeButton")) << "at level " << level;
    world().Step();
    EXPECT_EQ(before - Coins(), 175 * level);
    EXPECT_EQ(PlayerPrefs::GetInt("Room"), level + 1);
  }
  EXPECT_EQ(prices, (std::vector<int>{175, 350, 525, 700, 875, 1050, 1225, 1400, 1575}));
  EXPECT_EQ(Coins(), 10000 - 7875);
  // The 2125 coins left would cover another price, so it is the level and not the balance that
  // leaves the maximum button alone.
  EXPECT_EQ(Buttons("Room"), std::vector<std::string>{"max"});
  EXPECT_EQ(Card("Room").upgradeLevel_text->GetText(), "等级10");
  EXPECT_TRUE(log.Contains("--self_fixture room,level:10"));
  EXPECT_EQ(Rooms(), std::vector<int>{10});

  // At the maximum an upgrade changes nothing, and still tells whoever listens.
  heard = 0;
  // Heard is put on both the event shared by the items and the room's own event, so one Upgrade
  // call must count 2.
  KitchenUpgradeItem::s_KitchenItemUpgraded_event.Add(&Heard);
  kitchen.room->KitchenItemUpgraded_event.Add(&Heard);
  kitchen.room->Upgrade();
  // The shared event is static and outlives this kitchen; a listener left on it would go on
  // counting in later tests.
  KitchenUpgradeItem::s_KitchenItemUpgraded_event.Remove(&Heard);
  kitchen.room->KitchenItemUpgraded_event.Remove(&Heard);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(kitchen.room->UpgradeLevel, 10);
  EXPECT_EQ(PlayerPrefs::GetInt("Room"), 10);
}

// From level 2 on, level n shows room n, table n and the props 0 to n - 1: props add up while
// rooms and tables replace one another.
TEST_F(Kitchen, VariantsFollowTheirLevels) {
  struct Case {
    int level;
    std::vector<int> rooms, tables, props;
  };
  const Case cases[] = {
      {2, {2}, {2}, {0, 1}},
      {5, {5}, {5}, {0, 1, 2, 3, 4}},
      {10, {10}, {10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    Build(0, c.level);
    EXPECT_EQ(Rooms(), c.rooms) << "level " << c.level;
    EXPECT_EQ(Tables(), c.tables) << "level " << c.level;
    EXPECT_EQ(Props(), c.props) << "level " << c.level;
    // The old kitchen is gone before the next round builds one from a new saved level.
    engine::Destroy(kitchen.root);
    world().Step();
  }
}

TEST_F(Kitchen, BuyingTheTableToLevelTwoSwapsTheTableAndPlaysTheNewOnesEffect) {
  Build(175);
  // Table entries are indexed by level, so entry 2 is the table bought here. It is fetched before
  // the purchase, while it is still hidden.
  game::KitchenPropItem* second = kitchen.table->GetComponent<game::OnTableUpgrade>()->tables[2].Get();
  ASSERT_TRUE(Tap("TableCoinsUpgradeButton"));
  world().Step();
  EXPECT_EQ(Tables(), std::vector<int>{2});
  EXPECT_EQ(second->propUpgrade_FB->PlayCount(), 1);
  world().Steps(3);
  EXPECT_FALSE(world().GetSystem<engine::FeedbackEffects>().Particles().empty()) << "confetti over the new table";
  EXPECT_EQ(Coins(), 0);
  // The purchase spent all 175 coins, so the room's price, also 175, is out of reach and its card
  // turns to the video without being touched itself.
  EXPECT_EQ(Buttons("Room"), std::vector<std::string>{"video"}) << "the other cards follow the balance";
}

// The price is an inclusive limit: 175 coins buy level 2, 174 do not. With too few coins and no
// video ready the card shows none of its four buttons, not even "not ready".
TEST_F(Kitchen, TheCoinsButtonNeedsTheWholePriceElseTheVideoIsOffered) {
  struct Case {
    int coins;
    const char* channel;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {175, R"({})", {"coins"}},
      {174, R"({})", {"video"}},
      {174, R"({"ads": {"dj_mfzs": {"ready": false}}})", {}},
      {0, R"({})", {"video"}},
  };
  for (const Case& c : cases) {
    // The channel is set before the kitchen is built so that the cards already find the right ad
    // readiness when they first choose their buttons.
    UseChannel(c.channel);
    Build(c.coins);
    EXPECT_EQ(Buttons("Prop"), c.buttons) << c.coins << " coins, " << c.channel;
    engine::Destroy(kitchen.root);
    // The panel is not under the kitchen's root and has to go separately; otherwise the lookup by
    // name could find the previous round's card.
    engine::Destroy(world().FindGameObject("KitchenUpgradeCanvas"));
    world().Step();
  }
}

// The count is shared by the cards. Coin purchases one to four are room, table, prop and prop, and
// the asks after them stand at 0, 1, 1 and 2; the video upgrade between the third and fourth does
// not shift the rhythm.
TEST_F(Kitchen, EverySecondCoinPurchaseAsksForOneInterstitialAndVideoUpgradesDoNotCount) {
  Build(10000);
  engine::LogCapture log;
  const auto interstitials = [&log] { return log.Count("准备打开插屏extra_fail"); };
  ASSERT_TRUE(Tap("RoomCoinsUpgradeButton"));
  EXPECT_EQ(interstitials(), 0);
  world().StepSeconds(0.5);
  ASSERT_TRUE(Tap("TableCoinsUpgradeButton"));
  EXPECT_EQ(interstitials(), 1) << "the second purchase, on another card";
  world().StepSeconds(1.0);

  ASSERT_TRUE(Tap("PropCoinsUpgradeButton"));
  // With no coins the prop card must offer the video. Raising the shared upgrade event makes the
  // cards look at the changed balance again.
  PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, 0);
  game::KitchenUpgradeItem::s_KitchenItemUpgraded_event.Invoke();
  ASSERT_TRUE(Tap("PropRvUpgradeButton"));
  // Long enough for the whole video path: 0.5 s until the ad starts, 0.2 s of ad and 0.5 s until
  // the level, 1.2 s together.
  world().StepSeconds(1.5);
  EXPECT_EQ(kitchen.props->UpgradeLevel, 3) << "the video paid a level";
  EXPECT_EQ(interstitials(), 1);
  PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, 10000);
  game::KitchenUpgradeItem::s_KitchenItemUpgraded_event.Invoke();
  ASSERT_TRUE(Tap("PropCoinsUpgradeButton"));
  EXPECT_EQ(interstitials(), 2);
}

// The same card is used twice, first with a failing video and then with a finished one, so the
// second tap also proves that the failure left the button usable. The 100 coins stay below the
// price of 175 so that the video is offered.
TEST_F(Kitchen, AWatchedVideoPaysALevelHalfASecondLaterWithoutCoinsAndAnUnfinishedOneOnlyFreesTheButtons) {
  UseChannel(R"({"adDefaults": {"seconds": 0.2}, "ads": {"dj_mfzs": {"result": "fail"}}})");
  Build(100);
  game::KitchenUpgradeCard& card = Card("Table");
  ASSERT_TRUE(Tap("TableRvUpgradeButton"));
  EXPECT_FALSE(card.freeUpgrade_RV_Button->IsInteractable());
  world().StepSeconds(1.5);
  EXPECT_EQ(kitchen.table->UpgradeLevel, 1);
  EXPECT_TRUE(card.freeUpgrade_RV_Button->IsInteractable());
  EXPECT_EQ(game::LumoAnalyticsService::LastEvent("rvWatched"), nullptr);

  UseChannel(R"({"adDefaults": {"seconds": 0.2}})");
  ASSERT_TRUE(Tap("TableRvUpgradeButton"));
  const game::AnalyticsEvent* clicked = game::LumoAnalyticsService::LastEvent("rvClicked");
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(clicked->params, (game::AnalyticsParams{{"location", std::string("KitchenUpgrade")}, {"adReady", 1},
                                                    {"lastMissionID", 5}}));
  // The ad starts after 0.5 s and runs 0.2 s; the level comes 0.5 s after its answer.
  ASSERT_TRUE(world().StepUntil([] { return game::LumoAnalyticsService::LastEvent("rvWatched") != nullptr; }, 120));
  const game::AnalyticsEvent* watched = game::LumoAnalyticsService::LastEvent("rvWatched");
  // Readiness belongs to the click event only; the event for the watched video carries just the
  // place and the level number.
  EXPECT_EQ(watched->params.count("adReady"), 0u);
  EXPECT_EQ(watched->params, (game::AnalyticsParams{{"location", std::string("KitchenUpgrade")}, {"lastMissionID", 5}}));
  EXPECT_EQ(kitchen.table->UpgradeLevel, 1);
  // The two waits enclose the half second: 0.4 s after the answer the level is still 1, and at 0.6
  // s it is 2.
  world().StepSeconds(0.4);
  EXPECT_EQ(kitchen.table->UpgradeLevel, 1);
  world().StepSeconds(0.2);
  EXPECT_EQ(kitchen.table->UpgradeLevel, 2);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(card.upgradeLevel_text->GetText(), "等级2");
  EXPECT_TRUE(card.freeUpgrade_RV_Button->IsInteractable());
}

TEST_F(Kitchen, TheExitButtonGoesBackToTheBoxUnlessTheGameIsHalted) {
  Build(0);
  game::GameManager* manager = game::GameManager::Instance();
  manager->ChangeHaltState(game::GameHaltState::HaltTheGame);
  // The handler is called directly, so this checks the handler's own test of the halt state and
  // not whether the button can be tapped.
  world().FindGameObject("KitchenUpgradeCanvas")->GetComponent<game::KitchenEnvironment>()->KitchenUpgradeExit_Button_Clicked();
  // Waiting 0.3 s, longer than the 0.1 s delay of a normal exit, shows that the click was dropped
  // and not merely postponed.
  world().StepSeconds(0.3);
  EXPECT_EQ(manager->State, game::GameState::KitchenUpgrade);
  manager->ChangeHaltState(game::GameHaltState::none);
  ASSERT_TRUE(Tap(content::kKitchenExitButtonName));
  world().StepSeconds(0.05);
  EXPECT_EQ(manager->State, game::GameState::KitchenUpgrade) << "0.1 s later";
  world().StepSeconds(0.1);
  EXPECT_EQ(manager->State, game::GameState::GamePlay);
  EXPECT_FALSE(Shown(content::kKitchenUpgradeScreenName));
}

// Values below 1 become 1 and values above 10 become 10, so 0 and -4 give level 1 and 37 gives
// level 10.
TEST_F(Kitchen, ADamagedSavedLevelIsReadWithinTheRange) {
  for (const auto& [saved, expected] : std::vector<std::pair<int, int>>{{0, 1}, {-4, 1}, {37, 10}}) {
    Build(0, saved);
    EXPECT_EQ(kitchen.room->UpgradeLevel, expected) << "saved " << saved;
    // The room entry equals the level except at level 1, which shows entry 0.
    EXPECT_EQ(Rooms(), std::vector<int>{expected == 1 ? 0 : expected});
    engine::Destroy(kitchen.root);
    engine::Destroy(world().FindGameObject("KitchenUpgradeCanvas"));
    world().Step();
  }
}

}  // namespace
