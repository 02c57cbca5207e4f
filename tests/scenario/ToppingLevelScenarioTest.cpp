// The dessert box of day 4 played through the real day scene: once its tray is used up the box
// takes toppings from the shaker instead of closing, and closes on the shaker's OK button.
#include "content/lunchbox/ToppingStageBuilder.h"
#include "engine/input/InputSimulator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/toppings/ToppingItem.h"
#include "game/toppings/ToppingPlacer.h"
#include "tests/scenario/BootedGameTest.h"

#include <ctime>
#include <string>

namespace {

using engine::PlayerPrefs;
using game::LunchBoxState;

// Day 4's last entry is the dessert box.
constexpr int kDessertLevel = 5;

class ToppingLevel : public testing_support::BootedGameTest {
 protected:
  void PrepareSave() override {
    PlayerPrefs::SetInt("DayNumber", 4);
    PlayerPrefs::SetInt("SceneIndex", 4);
    // The save starts on the dessert box itself, so no earlier box of the day has to be played.
    PlayerPrefs::SetInt("MiniLevelNumber", kDessertLevel);
    PlayerPrefs::SetInt("GlobalLevelNumber", 20);
    PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", std::to_string(std::time(nullptr)));
  }

  // Leaves the box open with its tray untouched. The ASSERT macros return from the function they
  // stand in, so this must stay void.
  void OpenTheBox() {
    ASSERT_TRUE(world().StepUntil(
        [&] { return Shown(content::kPlayButtonName) && BoxIs(LunchBoxState::StartClosed); }, 600));
    // Proves that the save led to the dessert box before anything is tapped.
    ASSERT_EQ(engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLvlNum, kDessertLevel);
    world().StepSeconds(1.0);
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
    ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::Opened); }, 180));
  }

  // Looked up under the current box at each call, so no pointer is kept across a change of box.
  game::ToppingPlacer* Shaker() { return CurrentBox()->GetComponentInChildren<game::ToppingPlacer>(); }

  // Holds the shake control down for `seconds`.
  void Shake(double seconds) {
    engine::GameObject* control = world().FindGameObject(content::kToppingShakeControlName);
    ASSERT_NE(control, nullptr);
    const engine::Rect area = control->GetComponent<engine::RectTransform>()->GetScreenRect();
    engine::InputSimulator finger(world());
    // Presses the middle of the control's screen rectangle: x 100 and width 200 give 200.
    finger.Press({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
    // The finger stays down while the World steps, so one call can make several shakes.
    world().StepSeconds(seconds);
    finger.Release();
    world().Steps(2);
  }

  // Adds one for each active piece, as true counts as 1; inactive pieces are left out.
  int Pieces() {
    int count = 0;
    for (const game::ToppingItem* piece : engine::FindObjectsOfType<game::ToppingItem>()) {
      count += piece->GetGameObject()->ActiveInHierarchy();
    }
    return count;
  }
};

TEST_F(ToppingLevel, AnEmptyTrayBringsTheShakerEachShakeDropsAChipPerSpoutAndOkFinishesTheBox) {
  OpenTheBox();
  EXPECT_FALSE(Shown(content::kToppingStageName)) << "the shaker waits for the tray to be used up";
  // Raises the static event for an empty tray directly, in place of serving the food piece by
  // piece.
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::PlaceToppings); }, 60));
  world().Steps(2);
  EXPECT_TRUE(Shown(content::kToppingStageName));
  EXPECT_FALSE(engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLevel()->ItemSetting->ActiveSelf())
      << "the tray goes away for the toppings";

  // Shaking before a topping is chosen drops nothing.
  Shake(1.0);
  EXPECT_EQ(Shaker()->CurrentShakes(), 0);
  EXPECT_EQ(Pieces(), 0);

  ASSERT_TRUE(engine::UIClick::Tap(content::kChocoChipButtonName, world()));
  EXPECT_EQ(Shaker()->SelectedToppingType(), game::ToppingType::ChocoChip);
  Shake(1.0);
  // The count is read from the shaker instead of being fixed here, since only a minimum is
  // expected of one second; 2 shakes must give 6 chips and 3 must give 9.
  const int shakes = Shaker()->CurrentShakes();
  EXPECT_GE(shakes, 2);
  EXPECT_EQ(Pieces(), 3 * shakes) << "three spouts, one chip each per shake";
  EXPECT_TRUE(BoxIs(LunchBoxState::PlaceToppings)) << "shaking does not close the box";

  ASSERT_TRUE(engine::UIClick::Tap(content::kToppingOkButtonName, world()));
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::FinishClosed); }, 240));
  EXPECT_FALSE(Shown(content::kToppingStageName));
  // `shakes` was read before OK was tapped, so equality here means that closing the box left the
  // number of chips unchanged.
  EXPECT_EQ(Pieces(), 3 * shakes) << "the chips stay in the box";
}

}  // namespace
