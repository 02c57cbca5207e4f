/*
 * Follows coins from a pending amount to the saved balance and on to the counter on screen, and
 * gems through their in-memory count. The fixture wires a CoinManager by hand with an overlay, a
 * start point and three coins, and places a counter and an event recorder beside it. A test adds
 * to the pending amount, starts the animated payout and steps the clock between the moments of
 * commit and display. The balance lives in PlayerPrefs under "Coins", which the manager, the save
 * system and the counter share.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelLoadSystem.h"
#include "game/core/MiniLevel.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/CoinManager.h"
#include "game/progression/CoinScreenUI.h"
#include "game/progression/GemManager.h"
#include "tests/support/GameTest.h"

using namespace game;
using engine::PlayerPrefs;
using testing_support::GameTest;

namespace {

// Records what the two static events announce. It subscribes on enable and removes the same pairs
// on disable, because the events are static and would otherwise still refer to a recorder that is
// gone.
class StateEvents : public engine::Behaviour {
 public:
  std::vector<CoinManagerState> seen;
  int gems = 0;
  void OnState(CoinManagerState state) { seen.push_back(state); }
  void OnGems() { ++gems; }

 protected:
  void OnEnable() override {
    CoinManager::s_CoinManagerState_event.Add(this, &StateEvents::OnState);
    GemManager::s_GemsUpdated_event.Add(this, &StateEvents::OnGems);
  }
  void OnDisable() override {
    CoinManager::s_CoinManagerState_event.Remove(this, &StateEvents::OnState);
    GemManager::s_GemsUpdated_event.Remove(this, &StateEvents::OnGems);
  }
};

// Stands in for a coin's fly-in, which plays each time the coin becomes active.
class FlyCounter : public engine::Behaviour {
 public:
  int flights = 0;
  engine::Vector3 takeOff{};

 protected:
  void OnEnable() override {
    ++flights;
    // The position is read at the moment of activation and overwritten by the next one. It
    // therefore shows where the latest flight left from, and a coin moved back after activation
    // would be caught.
    takeOff = GetTransform()->GetPosition();
  }
};

// Builds the payout objects without a scene. The manager is woken after its fields are filled, and
// the counter and the recorder after that.
class CoinPayout : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::GameObject* managerObject = MakeObject("CoinManager");
    coins = managerObject->AddComponent<CoinManager>();
    engine::GameObject* overlay = MakeObject("CoinOverlay", managerObject->GetTransform());
    coins->Canvas = overlay->AddComponent<engine::Canvas>();
    coins->rewardedCoins_Text = MakeObject("Reward", overlay->GetTransform())->AddComponent<engine::Text>();
    start = MakeObject("Start", overlay->GetTransform());
    start->GetTransform()->SetPosition({10.0f, 20.0f, 0.0f});
    coins->collectiongCoinRePos_Image = start->AddComponent<engine::Image>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* coin = MakeObject("Coin", overlay->GetTransform());
      // The coins and, further down, the overlay start hidden, so a test that finds them active
      // knows that the payout switched them on.
      coin->SetActive(false);
      coins->collectingCoins_Images.emplace_back(coin->AddComponent<engine::Image>());
    }
    overlay->SetActive(false);
    world().Wake(managerObject);

    engine::GameObject* counterObject = MakeObject("CoinScreen");
    counter = counterObject->AddComponent<CoinScreenUI>();
    counter->coins_Text = counterObject->AddComponent<engine::Text>();
    engine::GameObject* eventsObject = MakeObject("events");
    events = eventsObject->AddComponent<StateEvents>();
    // The balance is stored before the counter wakes, since the tests expect it to read "1000"
    // without any event having been sent.
    PlayerPrefs::SetInt("Coins", 1000);
    world().Wake(counterObject);
    world().Wake(eventsObject);
  }
  CoinManager* coins = nullptr;
  CoinScreenUI* counter = nullptr;
  StateEvents* events = nullptr;
  engine::GameObject* start = nullptr;
};

// The two amounts add up to 30 + 50 = 80, so the commit takes the balance from 1000 to 1080. The
// payout is asked to start after 0.25 s, and the steps below stop on either side of the two
// moments that matter.
TEST_F(CoinPayout, TheBalanceChangesAtTheCommitAndTheCounterCatchesUpLater) {
  coins->UpdateCurrentCoins(30);
  coins->UpdateCurrentCoins(50);
  coins->ShowCurrentCoinsUI_Animate(0.25f);
  world().StepSeconds(0.2);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1000);
  // Now 0.3 s have passed, just beyond the 0.25 s delay, where 0.2 s was still short of it.
  world().StepSeconds(0.1);
  EXPECT_EQ(coins->State(), CoinManagerState::CoinsAdding);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1080);
  EXPECT_EQ(coins->rewardedCoins_Text->GetText(), "80");
  EXPECT_TRUE(coins->Canvas->GetGameObject()->ActiveSelf());
  for (const auto& coin : coins->collectingCoins_Images) {
    EXPECT_TRUE(coin->GetGameObject()->ActiveSelf());
  }
  EXPECT_EQ(counter->coins_Text->GetText(), "1000") << "the counter shows the balance only after the fly-in";

  // This reaches 1.9 s after the request with the counter still old. The next 0.2 s lead to 2.1 s,
  // so the counter update and the end of the payout must fall in between.
  world().StepSeconds(1.6);
  EXPECT_EQ(counter->coins_Text->GetText(), "1000");
  world().StepSeconds(0.2);
  EXPECT_EQ(counter->coins_Text->GetText(), "1080");
  EXPECT_EQ(coins->State(), CoinManagerState::Done);
  EXPECT_FALSE(coins->Canvas->GetGameObject()->ActiveSelf());
  EXPECT_EQ(events->seen, std::vector{CoinManagerState::CoinsAdding}) << "only CoinsAdding is announced";
  EXPECT_EQ(coins->CurrentCoins(), 80) << "the pending payout stays readable after the commit";
}

TEST_F(CoinPayout, MultiplyReplacesAndANewLevelResetsSilently) {
  coins->UpdateCurrentCoins(10);
  // The multiplied amount is 40 * 3 = 120. Had it been added to the pending 10, the result would
  // be 130.
  coins->UpdateCurrentCoinsMultiply(40, 3);
  EXPECT_EQ(coins->CurrentCoins(), 120);
  EXPECT_EQ(coins->currentCoins, 120);

  coins->ShowCurrentCoinsUI_Animate(0.0f);
  world().StepSeconds(2.0);
  ASSERT_EQ(coins->State(), CoinManagerState::Done);
  // The coin is pushed away and the recorder emptied, so that the checks after the level change
  // can see the coin return to the start point and can tell that the reset announced nothing.
  coins->collectingCoins_Images[0]->GetTransform()->SetPosition({99.0f, 99.0f, 0.0f});
  events->seen.clear();
  MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::WaitingForInput, MiniLevelType::SpecialLevel);
  EXPECT_EQ(coins->State(), CoinManagerState::none);
  EXPECT_EQ(coins->CurrentCoins(), 0);
  EXPECT_TRUE(events->seen.empty());
  EXPECT_EQ(coins->collectingCoins_Images[0]->GetTransform()->GetPosition(), start->GetTransform()->GetPosition());

  // A new pending amount is needed here, as the state change above has already brought it to 0 and
  // the second way of resetting would have nothing to clear.
  coins->UpdateCurrentCoins(5);
  LevelLoadSystem::s_LoadLevelCompleted_Event.Invoke();
  EXPECT_EQ(coins->CurrentCoins(), 0);
}

TEST_F(CoinPayout, TheCounterFollowsDebitsAtOnce) {
  // The debit leaves 1000 - 350 = 650, and the counter is read without stepping the world, so the
  // refresh has to happen inside the call.
  SimpleSaveSystem::Instance()->DebitCoins(350);
  EXPECT_EQ(counter->coins_Text->GetText(), "650");
  SimpleSaveSystem::Instance()->SaveCoins();  // a commit alone does not refresh the counter
  EXPECT_EQ(counter->coins_Text->GetText(), "650");
}

TEST_F(CoinPayout, GemsCountInMemoryAndResetWithALevelLoad) {
  GemManager* gems = GemManager::Instance();
  // The same amount twice tells adding from replacing: the count must be 10, not 5, and both calls
  // must raise the event.
  gems->UpdateGems(5);
  gems->UpdateGems(5);
  EXPECT_EQ(gems->CurrentGems(), 10);
  EXPECT_EQ(events->gems, 2);
  LevelLoadSystem::s_LoadLevelCompleted_Event.Invoke();
  EXPECT_EQ(gems->CurrentGems(), 0);
}

TEST_F(CoinPayout, ACoinStillUpFromTheLastPayoutFliesAgainFromTheStart) {
  // The coin is still inactive from SetUp, so adding the counter does not count as a flight and
  // the first payout brings it to exactly 1.
  FlyCounter* fly = coins->collectingCoins_Images[0]->GetGameObject()->AddComponent<FlyCounter>();
  coins->ShowCurrentCoinsUI_Animate(0.0f);
  world().StepSeconds(2.0);
  ASSERT_EQ(fly->flights, 1);
  ASSERT_TRUE(coins->collectingCoins_Images[0]->GetGameObject()->ActiveSelf()) << "the coin stayed up";
  coins->collectingCoins_Images[0]->GetTransform()->SetPosition({99.0f, 99.0f, 0.0f});

  coins->ShowCurrentCoinsUI_Animate(0.0f);
  world().StepSeconds(0.1);
  // The number of activations is only bounded from below. What has to hold exactly is the take-off
  // point of the last one, which would be {99, 99, 0} if the coin were restarted before being
  // moved back.
  EXPECT_GE(fly->flights, 2);
  EXPECT_EQ(fly->takeOff, start->GetTransform()->GetPosition()) << "the last flight leaves from the start point";
}

}  // namespace
