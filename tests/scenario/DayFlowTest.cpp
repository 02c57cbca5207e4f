// Plays the first box of a fresh game headless, through the same taps a player makes: the start
// screen's play button, the tray's end, the congratulation panel's continue button. Reads the
// save and the screens the way the player would see them.
#include "content/ui/CongratsPanel.h"
#include "content/ui/StartScreenLayout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIClick.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBox.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/progression/CoinManager.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/ui/UIManager.h"
#include "tests/scenario/BootedGameTest.h"

#include <vector>

namespace {

using engine::PlayerPrefs;
using game::LunchBoxState;

// Listens to the lunch box's static events and notes each state and completion with the world's
// time, so a test can check order and intervals afterwards instead of catching every state as it
// happens.
class BoxWatcher : public engine::Behaviour {
 public:
  struct Entry {
    LunchBoxState state;
    double at;
  };
  std::vector<Entry> states;
  std::vector<double> completions;
  bool congratsUpWhenCompleted = false;

  // The time is the world's own clock, so intervals follow the stepped frames and not the speed of
  // the machine.
  void OnState(LunchBoxState state) { states.push_back({state, engine::World::Current().Now()}); }
  void OnCompleted() { completions.push_back(engine::World::Current().Now()); }

 protected:
  void OnEnable() override {
    // The events are static and outlive any one box, so a single subscription hears every box of
    // the run. Each Add needs its matching Remove in OnDisable, or the event would keep a handler
    // for a watcher that is gone.
    game::LunchBox::s_OnStateChanged_event.Add(this, &BoxWatcher::OnState);
    game::LunchBox::s_OnLunchBoxCompleted_event.Add(this, &BoxWatcher::OnCompleted);
  }
  void OnDisable() override {
    game::LunchBox::s_OnStateChanged_event.Remove(this, &BoxWatcher::OnState);
    game::LunchBox::s_OnLunchBoxCompleted_event.Remove(this, &BoxWatcher::OnCompleted);
  }
};

class DayFlow : public testing_support::BootedGameTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it boots the world the watcher is created in.
    BootedGameTest::SetUp();
    watcher_ = MakeObject("BoxWatcher")->AddComponent<BoxWatcher>();
    // Keeps the watcher and its records across scene loads, and with them the pointer the tests
    // read through.
    engine::DontDestroyOnLoad(watcher_->GetGameObject());
  }

  bool PanelShown(game::UIScreenType screen) {
    // A screen without a panel counts as not shown.
    engine::GameObject* panel = game::UIManager::Instance()->Panel(screen);
    return panel && panel->ActiveInHierarchy();
  }
  std::vector<LunchBoxState> StateOrder() const {
    std::vector<LunchBoxState> order;
    for (const auto& entry : watcher_->states) order.push_back(entry.state);
    return order;
  }
  double TimeOf(LunchBoxState state) const {
    // The first entry wins, so once a second box repeats a state this still gives the first box's
    // time. A state never reached gives -1, which no recorded time can be confused with.
    for (const auto& entry : watcher_->states) {
      if (entry.state == state) return entry.at;
    }
    return -1.0;
  }

  BoxWatcher* watcher_ = nullptr;
};

TEST_F(DayFlow, TheFirstBoxOpensOnPlayFinishesWithTheCongratulationsPaysAndShowsTheNextBox) {
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName) && BoxIs(LunchBoxState::StartClosed); }, 300))
      << "the start screen of day 1 never showed its play button over a closed box";
  EXPECT_TRUE(PanelShown(game::UIScreenType::CoinScreen));
  // Kept to tell, at the end, that the next box is another object.
  game::LunchBox* first = CurrentBox();
  const int coinsBefore = PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_MiniLvlNum_Key, 1), 1);

  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::Opened); }, 180)) << "the box did not open";
  world().StepSeconds(0.2);
  EXPECT_FALSE(PanelShown(game::UIScreenType::StartScreen)) << "the start screen stays over an open box";
  // Measures the pause between the tap's zoom and the lid starting to open, allowing 0.05 seconds
  // either way for whole frames.
  EXPECT_NEAR(TimeOf(LunchBoxState::Open) - TimeOf(LunchBoxState::PlayZoom), game::LunchBox::kOpenAfterPlayDelay, 0.05);

  // The tray's last set went into the box.
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCongratsContinueButtonName); }, 300))
      << "no congratulation panel after the box finished";
  // One entry exactly: a completion announced twice would fail here, before any payout is looked
  // at.
  ASSERT_EQ(watcher_->completions.size(), 1u);
  EXPECT_NEAR(TimeOf(LunchBoxState::FinishClosed) - TimeOf(LunchBoxState::Close), 1.0, 0.05);
  // Compares the whole history, so a skipped, repeated or extra state fails. It begins with
  // StartClosed, which means the watcher has to be in place before the first box reports that
  // state.
  EXPECT_EQ(StateOrder(), (std::vector{LunchBoxState::StartClosed, LunchBoxState::PlayZoom, LunchBoxState::Open,
                                       LunchBoxState::Opened, LunchBoxState::Close, LunchBoxState::FinishClosed}));

  // Nothing is paid while the panel waits for the player.
  world().StepSeconds(4.0);
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0), coinsBefore);
  EXPECT_TRUE(Shown(content::kCongratsContinueButtonName));

  ASSERT_TRUE(engine::UIClick::Tap(content::kCongratsContinueButtonName, world()));
  // Checked with no further step after the tap, so the panel must be gone by the time Tap returns.
  EXPECT_FALSE(Shown(content::kCongratsContinueButtonName));
  // The celebration pays the box once the player has chosen.
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCelebrationSkipButtonName); }, 300));
  // Reaching the celebration pays nothing yet; the balance may change only after its skip button
  // is tapped.
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0), coinsBefore);
  ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationSkipButtonName, world()));
  ASSERT_TRUE(world().StepUntil([] { return game::CoinManager::Instance()->State() == game::CoinManagerState::Done; },
                                300));
  // The difference in the save is the reference for the checks that follow: the amount the coin
  // manager reports and the balance once the next box is up.
  const int paid = PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0) - coinsBefore;
  EXPECT_GE(paid, 75);
  EXPECT_LE(paid, 100);
  EXPECT_EQ(game::CoinManager::Instance()->CurrentCoins(), paid) << "the overlay showed another amount than was banked";

  // The second box of the day is a global level 2, where a due daily reward comes first.
  ASSERT_TRUE(world().StepUntil([] {
    // The reward system may not exist yet on the early frames, so the pointer is tested before it
    // is read.
    auto* rewards = game::DailyRewardSystem::InstanceIfAny();
    return rewards && rewards->PopUpOpened;
  }, 600)) << "the daily reward did not open before the second box";
  // Both counters have moved from 1 to 2 while the reward is still open, so progress is stored
  // before the player reaches the next box.
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_MiniLvlNum_Key, 1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_GlobalLvlNumber_Key, 1), 2);
  ASSERT_TRUE(engine::UIClick::Tap("DailyRewardBackButton", world()));

  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kPlayButtonName) && BoxIs(LunchBoxState::StartClosed); }, 300))
      << "the next box was not shown closed under the start screen";
  EXPECT_NE(CurrentBox(), first);
  // The first box is switched off but not destroyed, which is why its pointer can still be
  // followed here.
  EXPECT_FALSE(first->GetGameObject()->ActiveInHierarchy());
  // Bringing up the next box must not announce another completion or, as the last check shows, pay
  // again.
  EXPECT_EQ(watcher_->completions.size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0) - coinsBefore, paid) << "paid twice";
}

}  // namespace
