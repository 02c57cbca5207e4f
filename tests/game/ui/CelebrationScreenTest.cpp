/*
 * Follows a payout through the celebration screen: from the pending coins, over the choice between
 * a video and skipping, to the saved balance and the closing of the screen. The fixture hands the
 * screen to a UIManager, and OpenFor stands in for the day flow by setting the coins, registering
 * the payout callback, showing the panels and sending the pop-up events, in that order. A test
 * then taps a button and uses the change in the saved coins as its time mark. How the video ends
 * is set by the JSON text given to UseChannel, which has to be in place before the screen opens.
 */
#include "content/ui/CelebrationScreen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "game/progression/CoinManager.h"
#include "game/progression/UnlockablePoper.h"
#include "game/progression/UnlockableProgressBar.h"
#include "game/ui/CelebrationScreenUI.h"
#include "game/ui/LevelStar.h"
#include "game/ui/UIManager.h"
#include "tests/game/monetization/MonetizationTest.h"

#include <optional>
#include <string>

namespace {

using engine::PlayerPrefs;
using game::CelebrationScreenUI;
using game::UIScreenType;

// Not zero, so that a payout written over the balance instead of added to it would show: 90
// tripled must give 1270, not 270.
constexpr int kSavedCoins = 1000;
constexpr const char* kWatched = R"({"adDefaults": {"seconds": 0.2}})";

class CelebrationScreen : public monetization_tests::MonetizationTest {
 protected:
  void SetUp() override {
    MonetizationTest::SetUp();
    UseChannel(kWatched);
    // The results are dropped; the calls make sure the singletons are there before the screen is
    // built.
    game::GameManager::Instance();
    game::ScreenFader::Instance();
    game::SimpleSaveSystem::Instance();
    PlayerPrefs::SetInt(game::SimpleSaveSystem::s_Coins_Key, kSavedCoins);
    ui_ = MakeObject("UIManager")->AddComponent<game::UIManager>();
    coinScreen_ = MakeObject("CoinScreen");
    ui_->m_Coin_Screen = coinScreen_;
    screen_ = content::BuildCelebrationScreen(nullptr, nullptr);
    ui_->CelebrationScreen = screen_;
    ui_->m_Celebration_Screen = screen_->GetGameObject();
    world().Step();
  }

  // Opens the screen for a pending payout, the way the day flow does, and lets the unlock
  // progress finish so the offer comes up.
  void OpenFor(int payout, bool popupsFollow) {
    // One test opens the screen five times on the same fixture, so coins pending from the round
    // before are cleared first.
    game::CoinManager::Instance()->ResetCoins();
    game::CoinManager::Instance()->UpdateCurrentCoins(payout);
    bankedWith_ = 0;
    // Registered before the screen is shown. The callback counts its runs and writes a position,
    // so a test can tell both that the day flow's part was saved and that it happened once.
    screen_->ExpectPayout([this] {
      ++bankedWith_;
      PlayerPrefs::SetInt("NextPosition", 2);
    });
    ui_->ShowDisplayUIScreen(UIScreenType::CelebrationScreen, 0.0f, true);
    ui_->ShowDisplayUIScreen(UIScreenType::CoinScreen, 0.0f, true);
    world().Step();
    // The event says that no pop-ups follow, hence the negation. It goes out before the closing
    // event, which starts the stars and the offer.
    game::UnlockablePoper::s_NoPopupsToShow.Invoke(!popupsFollow);
    game::UnlockablePoper::s_AllPopupsClosed_event.Invoke();
    world().StepSeconds(0.8);  // the three stars
  }
  bool Open() const { return screen_->GetGameObject()->ActiveInHierarchy(); }
  static bool Shown(const engine::Ref<engine::Button>& button) { return button->GetGameObject()->ActiveInHierarchy(); }
  int SavedCoins() { return PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0); }
  // Looks only at the events still in the recent list. Tests that reuse the fixture compare the
  // count before and after instead of expecting an absolute number.
  static int Recent(const std::string& name) {
    int count = 0;
    for (const game::AnalyticsEvent& event : game::LumoAnalyticsService::RecentEvents()) count += event.name == name;
    return count;
  }
  bool Fading() { return game::ScreenFader::Instance()->State() == game::ScreenFaderState::Showing; }
  // Steps until the payout lands in the save; returns the time it did.
  double UntilCommitted() {
    // The balance is read on entry, so call this before the payout lands; after it, the wait would
    // find no change. A wait that runs out fails the test but still returns the current time.
    const int before = SavedCoins();
    EXPECT_TRUE(world().StepUntil([&] { return SavedCoins() != before; }, 600));
    return world().Now();
  }

  game::UIManager* ui_ = nullptr;
  engine::GameObject* coinScreen_ = nullptr;
  CelebrationScreenUI* screen_ = nullptr;
  int bankedWith_ = 0;
};

TEST_F(CelebrationScreen, AWatchedVideoTriplesThePayoutAndCommitsItOnceWithTheDayFlowsPosition) {
  OpenFor(90, false);
  EXPECT_EQ(screen_->rewardedCoins_text->GetText(), "90");
  ASSERT_TRUE(Shown(screen_->claimMultipler_button_RV));
  EXPECT_TRUE(Shown(screen_->skip_button));
  EXPECT_FALSE(Shown(screen_->claimMultipler_button_NoRV));

  ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationRvButtonName, world()));
  // Checked before the video has ended: the tap itself has to lock the other button, or both
  // choices could be made during the video.
  EXPECT_FALSE(screen_->skip_button->GetInteractable()) << "one choice per payout";
  UntilCommitted();
  EXPECT_EQ(screen_->rewardedCoins_text->GetText(), "270");
  EXPECT_EQ(SavedCoins(), kSavedCoins + 270);
  EXPECT_EQ(bankedWith_, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("NextPosition", 0), 2);

  const game::AnalyticsEvent* clicked = game::LumoAnalyticsService::LastEvent("rvClicked");
  const game::AnalyticsEvent* watched = game::LumoAnalyticsService::LastEvent("rvWatched");
  ASSERT_NE(clicked, nullptr);
  ASSERT_NE(watched, nullptr);
  EXPECT_EQ(std::get<std::string>(watched->params.at("location")), "CoinsMultiply");
  EXPECT_EQ(std::get<int>(clicked->params.at("adReady")), 1);
  EXPECT_EQ(watched->params.count("adReady"), 0u) << "the watched event carries no adReady";
  EXPECT_EQ(std::get<int>(watched->params.at("lastMissionID")), 1);

  // A late second choice, or a second commit routine, pays nothing more.
  screen_->Skip_Button_Clicked();
  // Waits as long as the slowest closing path in the next test, 3 s, so that a delayed second
  // payment would have time to show.
  world().StepSeconds(3.0);
  EXPECT_EQ(SavedCoins(), kSavedCoins + 270);
  EXPECT_EQ(bankedWith_, 1);
}

TEST_F(CelebrationScreen, ClosesItselfAndTheCounterAfterTheDelayOfItsPathAndFadesWhenNoPopupsFollow) {
  struct Case {
    const char* name;
    const char* channel;
    const char* button;
    bool popupsFollow;
    int paid;
    double closeAfter;  // from the payout step, which starts the coin routine 0.05 s before the commit
    bool fades;
  };
  // The video starts as usual but ends in failure, so the payout stays at 90 and no watched event
  // is sent.
  const char* failed = R"({"adDefaults": {"seconds": 0.2}, "ads": {"fast_mfzs": {"result": "fail"}}})";
  const Case cases[] = {
      {"video watched, pop-ups follow", kWatched, content::kCelebrationRvButtonName, true, 270, 2.0, false},
      {"video watched, no pop-ups", kWatched, content::kCelebrationRvButtonName, false, 270, 2.5, true},
      {"video without reward, no pop-ups", failed, content::kCelebrationRvButtonName, false, 90, 2.5, true},
      {"skip, pop-ups follow", kWatched, content::kCelebrationSkipButtonName, true, 90, 2.0, false},
      {"skip, no pop-ups", kWatched, content::kCelebrationSkipButtonName, false, 90, 3.0, true},
  };
  // The rows share one save and one event list, so each is measured by differences. The balance
  // runs 1000, 1270, 1540, 1630, 1720, 1810.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseChannel(c.channel);
    // Clears the fade of an earlier row, which Fading() would otherwise still report in a row that
    // expects none.
    game::ScreenFader::Instance()->ChangeState(game::ScreenFaderState::none);
    const int coinsBefore = SavedCoins();
    const int watchedBefore = Recent("rvWatched");
    OpenFor(90, c.popupsFollow);
    ASSERT_TRUE(engine::UIClick::Tap(c.button, world()));
    // Goes back from the commit to the payout step, from which the closing delay is counted. With
    // a commit at 10.05 s the step is 10.00 s, and skipping without pop-ups closes the screen near
    // 13.00 s.
    const double step = UntilCommitted() - CelebrationScreenUI::kCoinAnimDelay;
    EXPECT_EQ(SavedCoins() - coinsBefore, c.paid);
    EXPECT_EQ(Recent("rvWatched") - watchedBefore, c.paid == 270 ? 1 : 0);

    ASSERT_TRUE(world().StepUntil([&] { return !Open(); }, 600));
    EXPECT_NEAR(world().Now() - step, c.closeAfter, 0.05);
    EXPECT_FALSE(coinScreen_->ActiveSelf()) << "the counter closes with the screen";
    EXPECT_EQ(screen_->State(), game::UIScreenState::Closed);
    EXPECT_EQ(Fading(), c.fades);
  }
}

TEST_F(CelebrationScreen, TheFadeComesTwoSecondsAfterTheChoiceWhenNoPopupsFollow) {
  OpenFor(90, false);
  ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationSkipButtonName, world()));
  // Checks either side of the 2 s mark, at 1.9 s and 2.1 s. This path closes the screen only after
  // 3 s, so it is still open at the end.
  world().StepSeconds(1.9);
  EXPECT_FALSE(Fading());
  world().StepSeconds(0.2);
  EXPECT_TRUE(Fading());
  EXPECT_TRUE(Open()) << "the screen stays over the fade until its own delay";
}

TEST_F(CelebrationScreen, EveryUnlockEventReplaysTheStarsAndTheOfferAndReopeningStartsOver) {
  // OpenFor is not used here because it sends the unlock events itself, and this test has to see
  // the screen before them.
  game::CoinManager::Instance()->UpdateCurrentCoins(80);
  ui_->ShowDisplayUIScreen(UIScreenType::CelebrationScreen, 0.0f, true);
  world().Step();
  EXPECT_FALSE(Shown(screen_->skip_button)) << "no choice before the unlock progress";
  const auto starsShown = [&] {
    int shown = 0;
    for (const auto& star : screen_->levelStars) shown += star->star_Gobj->ActiveInHierarchy();
    return shown;
  };
  EXPECT_EQ(starsShown(), 0);
  const int impressions = Recent("rvImpression");
  game::UnlockableProgressBar::s_BarFilled_event.Invoke();
  world().StepSeconds(0.3);
  EXPECT_EQ(starsShown(), 2) << "one star after 0.05 s, the next 0.2 s later";
  // Brings the time since the first event to 0.8 s, the wait OpenFor allows for all three stars,
  // so the second event replays a finished show.
  world().StepSeconds(0.5);
  game::UnlockablePoper::s_AllPopupsClosed_event.Invoke();
  world().StepSeconds(0.8);
  EXPECT_EQ(starsShown(), 3);
  EXPECT_EQ(Recent("rvImpression") - impressions, 2);

  int emojis = 0;
  for (const auto& emoji : screen_->emojies) emojis += emoji->ActiveSelf();
  EXPECT_EQ(emojis, 1);

  ui_->ShowDisplayUIScreen(UIScreenType::CelebrationScreen, 0.0f, false);
  // The step lets the closing request run before the opening one is made; both are scheduled, even
  // with no delay.
  world().Step();
  ui_->ShowDisplayUIScreen(UIScreenType::CelebrationScreen, 0.0f, true);
  world().Step();
  EXPECT_EQ(starsShown(), 0);
  EXPECT_FALSE(Shown(screen_->skip_button));
  EXPECT_FALSE(Shown(screen_->claimMultipler_button_RV));
  emojis = 0;
  for (const auto& emoji : screen_->emojies) emojis += emoji->ActiveSelf();
  EXPECT_EQ(emojis, 1) << "a freshly picked emoji";
}

TEST_F(CelebrationScreen, WithoutAVideoTheGreyButtonOnlyHintsAndTheHaltIgnoresThePlayer) {
  UseChannel(R"({"adDefaults": {"seconds": 0.2}, "ads": {"fast_mfzs": {"ready": false}}})");
  OpenFor(90, true);
  EXPECT_FALSE(Shown(screen_->claimMultipler_button_RV));
  ASSERT_TRUE(Shown(screen_->claimMultipler_button_NoRV));
  EXPECT_EQ(game::LumoAnalyticsService::LastEvent("rvImpression"), nullptr);
  // The grey button must not use up the choice: the balance stays at 1000 and skipping is still
  // possible afterwards.
  ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationNoRvButtonName, world()));
  world().StepSeconds(1.0);
  EXPECT_EQ(SavedCoins(), kSavedCoins);
  EXPECT_TRUE(screen_->skip_button->GetInteractable());

  game::GameManager::Instance()->ChangeHaltState(game::GameHaltState::HaltTheGame);
  // Calls the handler directly, so it is the handler that has to refuse. The later tap pays the
  // 90, which shows that the refused call did not spend the choice.
  screen_->Skip_Button_Clicked();
  world().StepSeconds(1.0);
  EXPECT_EQ(SavedCoins(), kSavedCoins) << "a halted game takes no choice";
  game::GameManager::Instance()->ChangeHaltState(game::GameHaltState::none);
  ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationSkipButtonName, world()));
  UntilCommitted();
  EXPECT_EQ(SavedCoins(), kSavedCoins + 90);
}

}  // namespace
