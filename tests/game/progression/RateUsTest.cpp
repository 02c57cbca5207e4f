// The rate-us prompt and its thank-you coins as the main scene builds them, beside the start
// screen's rate-us button.
#include "content/ui/RateUsPopup.h"
#include "content/ui/ScreenCanvas.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/progression/RateUsPopupManager.h"
#include "tests/game/monetization/MonetizationTest.h"

namespace {

using engine::PlayerPrefs;
using game::RateusPopupManagerState;

// Keeps the start screen and the prompt's manager together, since the prompt can be reached from
// both the day change and the start screen's button. Tests call Build first and then let days
// begin with NewDay.
class RateUs : public monetization_tests::MonetizationTest {
 protected:
  void Build() {
    // A known balance of 100 makes the reward readable: 350 after one payment, 600 after two.
    PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, 100);
    // The start screen comes first because the prompt is built with its rate-us button and its
    // panel.
    start = content::BuildStartScreen(content::screens::MakeScreenCanvas("UICanvas", nullptr, 0)->GetTransform());
    manager = content::BuildRateUsPopup(nullptr, start.rateUsButton, start.panel);
    world().Step();
  }
  // The day is in and its start screen up; `afterADay`: the player finished the day before in
  // this session.
  void NewDay(bool afterADay = true) {
    start.panel->SetActive(true);
    // The event is raised directly, so the manager hears of a finished day without the game having
    // to pass through one. It must come before the change to the new day, which is when the prompt
    // decides whether to appear.
    if (afterADay) game::GameManager::s_OnStateChanged_event.Invoke(game::GameState::DayCompleted);
    game::GameManager::Instance()->ChangeGameState(game::GameState::NewDayLoaded, 0.0f);
    // Two seconds leave room for the prompt's delay, so a test may look for it right after this
    // helper.
    world().StepSeconds(2.0);
  }
  bool Tap(const char* name) { return engine::UIClick::Tap(name, world()); }
  // An object that is not found counts as not shown, as does one below an inactive parent.
  bool Shown(const char* name) {
    engine::GameObject* object = world().FindGameObject(name);
    return object && object->ActiveInHierarchy();
  }
  int Coins() { return PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key); }

  content::StartScreenObjects start;
  game::RateUsPopupManager* manager = nullptr;
};

TEST_F(RateUs, ThePromptComesByItselfAfterADayAndRatingPays250CoinsOnce) {
  Build();
  NewDay();
  ASSERT_TRUE(Shown(content::kRateUsPromptName));
  EXPECT_EQ(manager->State(), RateusPopupManagerState::Showing);
  EXPECT_TRUE(game::GameManager::Instance()->IsHalted()) << "the prompt holds the game behind it";
  ASSERT_TRUE(Tap(content::kRateUsRateButtonName));
  // The choice is stored with the tap on the rate button, before the coins are claimed.
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_RateUs_Key), 1);
  EXPECT_FALSE(Shown(content::kRateUsPromptName));
  ASSERT_TRUE(Shown(content::kRateUsRewardName));

  ASSERT_TRUE(Tap(content::kRateUsClaimButtonName));
  EXPECT_EQ(Coins(), 350);
  EXPECT_FALSE(manager->claim_Button->IsInteractable());
  // The tap's result is ignored, as the button no longer reacts. The direct call after it bypasses
  // the button, so the manager itself must remember that the coins were paid.
  Tap(content::kRateUsClaimButtonName);
  manager->ClaimReward_Button();
  EXPECT_EQ(Coins(), 350) << "neither a second tap nor a second call pays";
  // The two steps end at 0.3 s and 0.4 s after the claim, one on each side of the 0.35 s at which
  // the window closes.
  world().StepSeconds(0.3);
  EXPECT_TRUE(Shown(content::kRateUsRewardName));
  world().StepSeconds(0.1);
  EXPECT_FALSE(Shown(content::kRateUsRewardName)) << "0.35 s after the claim";
  EXPECT_EQ(manager->State(), RateusPopupManagerState::Closed);
  EXPECT_FALSE(game::GameManager::Instance()->IsHalted());

  // This day follows a finished one just as the first did, so the saved rating is tested under
  // conditions in which the prompt would be due.
  NewDay();
  EXPECT_FALSE(Shown(content::kRateUsPromptName)) << "a player who rated is not asked again";
}

TEST_F(RateUs, ClosingThePromptSavesNothingAndADayNotPlayedInTheSessionIsLeftAlone) {
  Build();
  NewDay(/*afterADay=*/false);
  EXPECT_FALSE(Shown(content::kRateUsPromptName)) << "a game that starts on a later day does not ask at once";
  EXPECT_EQ(manager->State(), RateusPopupManagerState::none);

  // The same session now gets a finished day, which shows that the quiet start above did not use
  // up the prompt.
  NewDay();
  ASSERT_TRUE(Shown(content::kRateUsPromptName));
  ASSERT_TRUE(Tap(content::kRateUsCloseButtonName));
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_RateUs_Key), 0);
  EXPECT_FALSE(game::GameManager::Instance()->IsHalted());
  EXPECT_EQ(manager->State(), RateusPopupManagerState::Closed);
  // Nothing was saved when the prompt was closed, so it is the manager's memory of this session
  // that holds it back here.
  NewDay();
  EXPECT_FALSE(Shown(content::kRateUsPromptName)) << "once a session";
}

TEST_F(RateUs, TheStartScreensButtonRecordsThePromptAndOpensItWithoutCoins) {
  Build();
  // Without a finished day the prompt does not come by itself, so its appearance below must be due
  // to the button.
  NewDay(/*afterADay=*/false);
  ASSERT_TRUE(Tap(content::kRateUsButtonName));
  // The key is written at the tap, before the prompt is up. Rating from this prompt therefore
  // finds it already set, and that leads to no reward.
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_RateUs_Key), 1);
  EXPECT_FALSE(Shown(content::kRateUsPromptName)) << "the prompt comes 0.5 s later";
  world().StepSeconds(0.6);
  ASSERT_TRUE(Shown(content::kRateUsPromptName));
  ASSERT_TRUE(Tap(content::kRateUsRateButtonName));
  world().Step();
  EXPECT_FALSE(Shown(content::kRateUsRewardName)) << "pressing the button again and again pays nothing";
  // The balance is still the 100 from Build.
  EXPECT_EQ(Coins(), 100);
}

}  // namespace
