// A fresh install's first box through the real scenes: the tutorial hand shows the pick on the
// tray and then the stroke over the box, and is gone once a food lands; the box ends on the
// celebration, whose ×3 video pays three times the box's coins exactly once, in the same commit
// as the position past the box.
#include "content/ui/CelebrationScreen.h"
#include "content/ui/TutorialScreens.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FirstBoxTutorial.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/monetization/LumoAnalyticsService.h"
#include "game/progression/CoinScreenUI.h"
#include "game/progression/DailyRewardSystem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/Placement.h"
#include "game/placement/PlacementPoint.h"
#include "game/ui/CelebrationScreenUI.h"
#include "game/ui/ThreeDScrollBar.h"
#include "tests/scenario/BootedGameTest.h"

#include <algorithm>

namespace {

using engine::PlayerPrefs;
using game::FirstBoxTutorial;
using Step = game::FirstBoxTutorial::Step;

// Plays the first box of a fresh save by touch and follows the tutorial hand, the celebration and
// the payout into the second box. World positions are projected to screen points, which serve both
// to judge where the hand is and to feed the simulated finger. Tray items and box spots are seen
// by different cameras, so each helper projects through the one that fits. The single test runs in
// strict order, because each stage starts from the state the previous one left, and the coins
// saved before the celebration are the baseline for the later payout checks.
class FirstBoxCelebration : public testing_support::BootedGameTest {
 protected:
  FirstBoxTutorial* Tutorial() { return engine::FindObjectOfType<FirstBoxTutorial>(); }
  bool HandShown() { return Shown(content::kTutorialHandName); }
  engine::Vector2 HandOnScreen() {
    const engine::Rect rect = Tutorial()->hand->GetScreenRect();
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
  }
  // Drops the depth of the projected point, leaving the two coordinates that the hand and the
  // simulated input use.
  static engine::Vector2 OnScreen(const engine::Camera& camera, engine::Vector3 point) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(point);
    return {screen.x, screen.y};
  }
  // Takes the first set that still has food, in the order the search returns them, or null when
  // all are empty.
  game::FoodItemSet* FirstOpenSet() {
    for (game::FoodItemSet* set : engine::FindObjectsOfType<game::FoodItemSet>())
      if (!set->IsEmpty()) return set;
    return nullptr;
  }
  // The set must sit under a ThreeDScrollBar, whose own camera draws the tray; projecting through
  // the main camera would put the tap in the wrong place.
  static const engine::Camera& TrayCamera(const game::FoodItemSet& set) {
    return *set.GetComponentInParent<game::ThreeDScrollBar>()->ThreeDScrollCamera();
  }
  // The free spots of the selected food, as the finger meets them over the box.
  std::vector<engine::Vector2> FreeSpots() {
    // Each point is the centre of the spot's collider, moved from local to world space and then to
    // the screen, so the drag crosses the volumes themselves. Used and blocked spots are skipped,
    // as are those without a placement point or collider.
    std::vector<engine::Vector2> path;
    for (const game::Placement* spot : CurrentBox()->GetComponentsInChildren<game::Placement>(false)) {
      if (spot->State() == game::PlacementState::Used || spot->State() == game::PlacementState::Blocked) continue;
      const auto* point = spot->GetComponentInChildren<game::PlacementPoint>(false);
      const engine::Collider* volume = point ? point->GetComponent<engine::Collider>() : nullptr;
      if (volume) path.push_back(OnScreen(*engine::Camera::Main(), point->GetTransform()->TransformPoint(volume->GetCenter())));
    }
    return path;
  }
  int SavedCoins() { return PlayerPrefs::GetInt(game::SimpleSaveSystem::s_Coins_Key, 0); }
};

TEST_F(FirstBoxCelebration, TheHandTeachesThePickAndTheStrokeAndTheVideoTriplesTheFirstPayoutOnce) {
  ASSERT_TRUE(world().StepUntil(
      [&] { return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed); }, 600));
  EXPECT_FALSE(HandShown()) << "no hand over the closed box";
  world().StepSeconds(1.0);
  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
  world().StepSeconds(0.5);

  // The pick: the hand taps the first set on the tray.
  ASSERT_TRUE(HandShown());
  EXPECT_EQ(Tutorial()->CurrentStep(), Step::Pick);
  EXPECT_EQ(Tutorial()->caption->GetText(), FirstBoxTutorial::kPickText);
  game::FoodItemSet* set = FirstOpenSet();
  ASSERT_NE(set, nullptr);
  const engine::Vector2 setOnScreen = OnScreen(TrayCamera(*set), set->GetTransform()->GetPosition());
  // A tolerance, not an exact match: the hand may sit up to 60 screen units from the set's centre.
  EXPECT_LT(glm::length(HandOnScreen() - setOnScreen), 60.0f) << "the hand points at the set to pick";

  engine::InputSimulator input(world());
  input.Tap(setOnScreen);
  world().StepSeconds(0.3);
  // The set has to be selected before FreeSpots is called further down, since the spots belong to
  // the selected food.
  ASSERT_TRUE(set->IsSelected());

  // The stroke: the hand sweeps over the box until the player drops a food there.
  EXPECT_EQ(Tutorial()->CurrentStep(), Step::Stroke);
  EXPECT_EQ(Tutorial()->caption->GetText(), FirstBoxTutorial::kStrokeText);
  ASSERT_TRUE(HandShown());
  const engine::Vector2 boxOnScreen = OnScreen(*engine::Camera::Main(), CurrentBox()->GetTransform()->GetPosition());
  // Only the horizontal position is remembered, as the sweep is checked by a change in x, while y
  // just has to stay within 80 of the box.
  const float sweepStart = HandOnScreen().x;
  world().StepSeconds(0.4);
  EXPECT_NE(HandOnScreen().x, sweepStart) << "the hand moves along the stroke";
  EXPECT_LT(std::abs(HandOnScreen().y - boxOnScreen.y), 80.0f) << "over the box";

  const std::vector<engine::Vector2> spots = FreeSpots();
  ASSERT_FALSE(spots.empty());
  // The second argument grows with the path, so 5 spots give 40 and a longer path is not crossed
  // in bigger jumps.
  input.Drag(spots, 8 * static_cast<int>(spots.size()));
  world().StepSeconds(0.3);
  // An index above 0 means the set has moved past its first food.
  EXPECT_GT(set->ItemIndex(), 0) << "the stroke placed a food";
  EXPECT_EQ(Tutorial()->CurrentStep(), Step::Done);
  EXPECT_FALSE(HandShown()) << "gone once the player has done it";

  // The box ends on the celebration; its video triples the payout.
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  // The event raised above stands in for placing the remaining foods, so the box ends without
  // further strokes.
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCongratsContinueButtonName); }, 300));
  world().StepSeconds(1.5);
  // Read before Continue is tapped, so a payout made by that tap or by the celebration opening
  // would show as a difference.
  const int coinsBefore = SavedCoins();
  ASSERT_TRUE(engine::UIClick::Tap(content::kCongratsContinueButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return Shown(content::kCelebrationRvButtonName); }, 600));
  const int pending = game::CoinManager::Instance()->CurrentCoins();
  ASSERT_GE(pending, game::LevelManager::coinReward_min);
  EXPECT_EQ(engine::FindObjectOfType<game::CelebrationScreenUI>()->rewardedCoins_text->GetText(), std::to_string(pending));
  EXPECT_EQ(SavedCoins(), coinsBefore) << "nothing is paid before the choice";
  // A missing key reads as 1, the first position, so this holds whether or not the position has
  // been written yet.
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_MiniLvlNum_Key, 1), 1) << "nor is the position moved";

  ASSERT_TRUE(engine::UIClick::Tap(content::kCelebrationRvButtonName, world()));
  // Waits for any change rather than for the expected sum, so a wrong amount fails on the next
  // line with both numbers shown. The position is then read without another step, which proves it
  // was saved along with the coins. With 10 coins saved and 80 pending, the balance must go
  // straight to 250.
  ASSERT_TRUE(world().StepUntil([&] { return SavedCoins() != coinsBefore; }, 900)) << "the video never paid";
  EXPECT_EQ(SavedCoins(), coinsBefore + 3 * pending);
  EXPECT_EQ(PlayerPrefs::GetInt(game::SimpleSaveSystem::s_MiniLvlNum_Key, 1), 2) << "the position moves with the coins";
  EXPECT_EQ(engine::FindObjectOfType<game::CelebrationScreenUI>()->rewardedCoins_text->GetText(),
            std::to_string(3 * pending));
  // The on-screen counter follows the save only after the coin animation, so the wait is that
  // delay plus a small margin.
  world().StepSeconds(game::CelebrationScreenUI::kCoinsAnimDoneDelay + 0.1);
  const auto* counter = engine::FindObjectOfType<game::CoinScreenUI>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->coins_Text->GetText(), std::to_string(coinsBefore + 3 * pending)) << "the counter catches up";
  const game::AnalyticsEvent* watched = game::LumoAnalyticsService::LastEvent("rvWatched");
  ASSERT_NE(watched, nullptr);
  EXPECT_EQ(watched->params.count("adReady"), 0u);

  // The next box comes with no further payout and no hand.
  ASSERT_TRUE(world().StepUntil([&] {
    // The daily reward may open on the way to the next box and would block it. The predicate
    // itself taps the window away with the back button, never the claim button, because claimed
    // coins would upset the balance check below.
    auto* rewards = game::DailyRewardSystem::InstanceIfAny();
    if (rewards && rewards->PopUpOpened && Shown("DailyRewardBackButton")) engine::UIClick::Tap("DailyRewardBackButton", world());
    return Shown(content::kPlayButtonName) && BoxIs(game::LunchBoxState::StartClosed);
  }, 900));
  EXPECT_EQ(SavedCoins(), coinsBefore + 3 * pending) << "the first box was paid once";
  ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(game::LunchBoxState::Opened); }, 180));
  world().StepSeconds(0.5);
  // Checked with the second box open, the same moment at which the first box already showed the
  // hand.
  EXPECT_FALSE(HandShown()) << "the hand teaches the first box only";
}

}  // namespace
