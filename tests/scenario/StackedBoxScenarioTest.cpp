// The tiered box that ends day 3, played through the real day scene: trays are taken out by
// tapping them, only the tray that is out takes food, and the box puts itself away when the tray
// is used up.
#include "content/boxes/StackedBoxBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/core/CameraSwitcher.h"
#include "game/lunchbox/LunchBoxStackLayer.h"
#include "game/lunchbox/LunchBoxStacked.h"
#include "game/placement/FoodItem.h"
#include "game/placement/FoodItemSet.h"
#include "game/placement/FoodPlacer.h"
#include "game/placement/FoodPlacerRaycast.h"
#include "game/placement/Placement.h"
#include "tests/scenario/BootedGameTest.h"

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using game::LunchBoxStackedState;
using game::LunchBoxState;

constexpr int kStackedLevel = 6;  // day 3's last entry: the box with two trays

class StackedBox : public testing_support::BootedGameTest {
 protected:
  // Puts the save right at the last entry of day 3; PressPlay confirms that the game really loaded
  // that level. The claim time is the current time, so the daily reward does not come up before
  // the box.
  void PrepareSave() override {
    PlayerPrefs::SetInt("DayNumber", 3);
    PlayerPrefs::SetInt("SceneIndex", 3);
    PlayerPrefs::SetInt("MiniLevelNumber", kStackedLevel);
    PlayerPrefs::SetInt("GlobalLevelNumber", 20);
    PlayerPrefs::SetString("DailyRewardTimer.DailyReward.LastClaim", std::to_string(std::time(nullptr)));
  }
  void SetUp() override {
    BootedGameTest::SetUp();
    game::LunchBoxStacked::s_OnLBStackedState_event.Add(this, &StackedBox::Record);
    game::LunchBoxStacked::s_LBStackedFinished_event.Add(this, &StackedBox::RecordFinished);
  }
  // The events are static and outlive this fixture. Both handlers must go, or a later test that
  // raises an event would call into a destroyed object.
  void TearDown() override {
    game::LunchBoxStacked::s_OnLBStackedState_event.Remove(this, &StackedBox::Record);
    game::LunchBoxStacked::s_LBStackedFinished_event.Remove(this, &StackedBox::RecordFinished);
    BootedGameTest::TearDown();
  }
  // Keeps the time along with the state, so the tests can check both the order of the states and
  // how long each one lasted.
  void Record(LunchBoxStackedState state) { states_.push_back({state, world().Now()}); }
  void RecordFinished() { finishedAt_ = world().Now(); }

  void PressPlay() {
    ASSERT_TRUE(world().StepUntil(
        [&] { return Shown(content::kPlayButtonName) && BoxIs(LunchBoxState::StartClosed); }, 600));
    ASSERT_EQ(engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLvlNum, kStackedLevel);
    world().StepSeconds(1.0);
    ASSERT_TRUE(engine::UIClick::Tap(content::kPlayButtonName, world()));
  }
  // Dereferences without a check, so it needs a current box, and that box must be a stacked one.
  game::LunchBoxStacked& Stack() { return *CurrentBox()->Stacked(); }
  std::vector<game::LunchBoxStackLayer*> Trays() {
    return CurrentBox()->GetComponentsInChildren<game::LunchBoxStackLayer>();
  }
  // A finger on the front of the tray, where a player taps it.
  void TapTray(game::LunchBoxStackLayer& tray) {
    // Aims at a named child on the tray, projected through the main camera at the moment of the
    // tap. The tap therefore follows a tray that has moved, but the camera must already show it.
    engine::Transform* face = tray.GetTransform()->Find(content::kStackLayerTapName);
    ASSERT_NE(face, nullptr);
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(face->GetPosition());
    engine::InputSimulator(world()).Tap({screen.x, screen.y});
  }
  void TakeOut(game::LunchBoxStackLayer& tray) {
    TapTray(tray);
    ASSERT_TRUE(world().StepUntil([&] { return Stack().State() == LunchBoxStackedState::Unstacked; }, 120));
    world().StepSeconds(0.3);  // the OK button comes up
  }
  void PutBack() {
    ASSERT_TRUE(engine::UIClick::Tap(content::kStackLayerOkButtonName, world()));
    // The tray waits for its food to come to rest before it goes back.
    ASSERT_TRUE(world().StepUntil([&] { return Stack().State() == LunchBoxStackedState::Idle; }, 400));
  }
  // Picks the tray set of `type` the way a finger lifted over it does.
  game::FoodItemSet* Pick(game::FoodItemType type) {
    for (game::FoodItemSet* set : engine::FindObjectsOfType<game::FoodItemSet>(true)) {
      if (!set->GetGameObject()->ActiveInHierarchy() || !set->MyFoodItem() || set->MyFoodItem()->Data().Type != type) {
        continue;
      }
      // Selecting the set and raising the event are two separate steps, and the test does both by
      // hand. The short wait afterwards lets the spots that match the food switch on.
      set->SelectFoodItemSet();
      game::FoodPlacerRaycast::s_OnFoodItemSet_Selected_event.Invoke(set);
      world().StepSeconds(0.2);
      return set;
    }
    return nullptr;
  }
  // Lists the spots of a tray that are active right now, which is what the tray offers. Inactive
  // ones are fetched too and then filtered out, so an empty result means that nothing is offered.
  static std::vector<game::Placement*> Shown(const game::LunchBoxStackLayer& tray) {
    std::vector<game::Placement*> shown;
    for (game::Placement* p : tray.GetComponentsInChildren<game::Placement>(true))
      if (p->GetGameObject()->ActiveInHierarchy()) shown.push_back(p);
    return shown;
  }
  using BootedGameTest::Shown;
  // Skips the finger and its raycast and hands the spot straight to the placer, so a food has to
  // be picked first. After 0.1 s the food may still be above its spot.
  void Drop(game::Placement& spot) {
    engine::FindObjectOfType<game::FoodPlacer>()->SpawnAndPlace(&spot, engine::Euler(0.0f, 0.0f, 0.0f));
    world().StepSeconds(0.1);
  }
  // The camera shot is read as the name of the animator's current state, so the expected strings
  // in the tests must match the state names exactly.
  std::string CameraShot() {
    return engine::FindObjectOfType<game::CameraSwitcher>()->GetComponent<engine::Animator>()->CurrentStateName();
  }

  struct Seen {
    LunchBoxStackedState state;
    double at;
  };
  std::vector<Seen> states_;
  // Starts below any world time, so if the event never comes, the timing check fails instead of
  // passing by chance.
  double finishedAt_ = -1.0;
};

// Taps at every moment when the stack should ignore them, then follows one full trip of a tray out
// and back. The states recorded on the way prove that none of the extra taps started a second
// trip.
TEST_F(StackedBox, TapsCountOnlyOnceTheStackIsReadyAndOneTrayIsOutAtATime) {
  PressPlay();
  std::vector<game::LunchBoxStackLayer*> trays = Trays();
  ASSERT_EQ(trays.size(), 2u);
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::Open); }, 120));
  TapTray(*trays[0]);  // the lid is still opening
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::Opened); }, 120));
  TapTray(*trays[0]);  // opened, but the stack is not ready yet
  // Covers both early taps, the one during the opening of the lid and the one after it; neither
  // may be remembered and acted on later.
  EXPECT_EQ(Stack().SelectedLayer(), nullptr);
  ASSERT_TRUE(world().StepUntil([&] { return Stack().State() == LunchBoxStackedState::Idle; }, 120));
  EXPECT_TRUE(Shown("StackHint")) << "the hint points at the trays while the player chooses";

  TapTray(*trays[0]);
  EXPECT_EQ(Stack().State(), LunchBoxStackedState::UnstackingLayer);
  TapTray(*trays[1]);  // while the first slides out
  ASSERT_TRUE(world().StepUntil([&] { return Stack().State() == LunchBoxStackedState::Unstacked; }, 120));
  TapTray(*trays[1]);  // while the first is out
  EXPECT_EQ(Stack().SelectedLayer(), trays[0]);
  EXPECT_TRUE(trays[0]->IsSelected);
  EXPECT_FALSE(trays[1]->IsSelected);
  // Leaves the camera time to reach its new shot and the OK button time to come up before both are
  // checked.
  world().StepSeconds(0.9);
  EXPECT_EQ(CameraShot(), "LBStackedPlaceFood");
  EXPECT_TRUE(Shown(content::kStackLayerOkButtonName));

  PutBack();
  EXPECT_EQ(Stack().SelectedLayer(), nullptr);
  EXPECT_FALSE(trays[0]->IsSelected);
  EXPECT_EQ(CameraShot(), "LBStackedSelectLayer");
  // One trip of one tray: the stack is ready, the tray slides out, is out, slides back, is back,
  // and the stack is ready again. A second tray on the move would add entries.
  const std::vector<LunchBoxStackedState> expected = {
      LunchBoxStackedState::Idle,        LunchBoxStackedState::UnstackingLayer, LunchBoxStackedState::Unstacked,
      LunchBoxStackedState::StackingLayer, LunchBoxStackedState::Stacked,     LunchBoxStackedState::Idle};
  // Stops the test on a wrong length, since the loop and the time check below index into the list.
  ASSERT_EQ(states_.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(states_[i].state, expected[i]) << i;
  // Entry 1 is the start of the slide and entry 2 its end, so the difference is how long a tray
  // takes to come out: 0.75 s, give or take 0.05.
  EXPECT_NEAR(states_[2].at - states_[1].at, 0.75, 0.05);
}

TEST_F(StackedBox, OnlyTheTrayOutTakesFoodAndGetsItsMatchingBackWhenItComesOutAgain) {
  PressPlay();
  ASSERT_TRUE(world().StepUntil([&] { return Stack().State() == LunchBoxStackedState::Idle; }, 300));
  std::vector<game::LunchBoxStackLayer*> trays = Trays();
  // A food picked while every tray is in the stack switches no spot on.
  engine::GameObject* setting = engine::FindObjectOfType<game::LevelManager>()->CurrentMiniLevel()->ItemSetting.Get();
  game::FoodItem* donut = nullptr;
  for (game::FoodItem* copy : setting->GetComponentsInChildren<game::FoodItem>(true)) {
    if (copy->Data().Type == game::FoodItemType::Donut) donut = copy;
  }
  ASSERT_NE(donut, nullptr);
  // Raises the selection directly, because no tray is out that could take the food. The spots must
  // stay hidden even though the event arrives.
  game::FoodPlacer::s_SelectedFoodItem_event.Invoke(donut);
  world().StepSeconds(0.2);
  for (const game::LunchBoxStackLayer* tray : trays) EXPECT_TRUE(Shown(*tray).empty());

  TakeOut(*trays[0]);
  EXPECT_TRUE(Shown(*trays[0]).empty()) << "this tray was never out with a food picked";
  EXPECT_FALSE(Shown("StackHint"));
  ASSERT_NE(Pick(game::FoodItemType::Donut), nullptr);
  // Kept for the end of the test, where the same tray has to offer the same number of spots again.
  const std::vector<game::Placement*> offered = Shown(*trays[0]);
  ASSERT_FALSE(offered.empty());
  for (const game::Placement* spot : offered) EXPECT_EQ(spot->Type(), game::PlacementType::one_one);
  EXPECT_TRUE(Shown(*trays[1]).empty()) << "the tray in the stack offers nothing";
  Drop(*offered.front());
  // Calling this straight after Drop is the point of the step: the tray must hold back until the
  // donut has landed, or the food would be left behind.
  PutBack();  // at once, while the donut still hangs over its spot
  EXPECT_TRUE(Shown(*trays[0]).empty()) << "a tray put back offers nothing";
  world().StepSeconds(2.0);
  ASSERT_EQ(trays[0]->FoodItems().size(), 1u) << "the donut came to rest in its tray before it moved";
  // Converted into the tray's own space, so the bounds below hold wherever the tray stands in the
  // box. An x of 0.6 passes and 0.8 does not.
  const engine::Vector3 onTray =
      trays[0]->GetTransform()->InverseTransformPoint(trays[0]->FoodItems().front()->GetTransform()->GetPosition());
  EXPECT_LT(std::abs(onTray.x), 0.75f);
  EXPECT_LT(std::abs(onTray.z), 0.5f);
  EXPECT_LT(onTray.y, 0.45f);
  EXPECT_EQ(CurrentBox()->FoodItems().size(), 1u);
  EXPECT_EQ(trays[0]->FoodItems().front()->GetComponentInParent<game::LunchBoxStackLayer>(), trays[0])
      << "the food rides with its tray";

  // The second tray remembers nothing yet; the first gets its donut spots back when it comes out.
  TakeOut(*trays[1]);
  EXPECT_TRUE(Shown(*trays[1]).empty());
  PutBack();
  TakeOut(*trays[0]);
  EXPECT_EQ(Shown(*trays[0]).size(), offered.size()) << "the matching is applied again";
}

// Puts one donut on the first tray and two on the second, then takes them off the second by undo
// and reload. The first tray's food and its used spot act as the control that must not change.
TEST_F(StackedBox, ReloadAndUndoTouchOnlyTheTrayThatIsOut) {
  PressPlay();
  ASSERT_TRUE(world().StepUntil([&] { return Stack().State() == LunchBoxStackedState::Idle; }, 300));
  std::vector<game::LunchBoxStackLayer*> trays = Trays();
  TakeOut(*trays[0]);
  ASSERT_NE(Pick(game::FoodItemType::Donut), nullptr);
  Drop(*Shown(*trays[0])[0]);
  PutBack();
  TakeOut(*trays[1]);
  game::FoodItemSet* donuts = Pick(game::FoodItemType::Donut);
  ASSERT_NE(donuts, nullptr);
  std::vector<game::Placement*> spots = Shown(*trays[1]);
  ASSERT_GE(spots.size(), 2u);
  Drop(*spots[0]);
  Drop(*spots[1]);
  // Counts the donuts taken from the set over both trays: one on the first and two on the second
  // make 3.
  EXPECT_EQ(donuts->ItemIndex(), 3);

  // The last donut emptied its set, which hid the spots; the undo shows them again and they look
  // at what lies on them a moment later.
  game::FoodPlacer::s_UndoButtonClicked_event.Invoke();
  world().StepSeconds(0.3);
  EXPECT_EQ(trays[1]->FoodItems().size(), 1u);
  EXPECT_EQ(spots[1]->State(), game::PlacementState::NotUsed);
  // The undo gives back one copy, from 3 to 2; the reload below gives back the other one on this
  // tray, from 2 to 1. The remaining 1 is the donut on the first tray.
  EXPECT_EQ(donuts->ItemIndex(), 2);

  game::FoodPlacer::s_ReloadButtonClicked_event.Invoke();
  world().StepSeconds(0.3);
  EXPECT_TRUE(trays[1]->FoodItems().empty());
  EXPECT_EQ(spots[0]->State(), game::PlacementState::NotUsed);
  EXPECT_EQ(donuts->ItemIndex(), 1) << "one copy back per food taken off the tray that is out";
  EXPECT_EQ(trays[0]->FoodItems().size(), 1u) << "the food on the other tray stays";
  EXPECT_EQ(CurrentBox()->FoodItems().size(), 1u);
  // One used spot is enough, as a single donut lies on that tray; the others may be in any state.
  bool firstTrayStillUsed = false;
  for (const game::Placement* p : trays[0]->GetComponentsInChildren<game::Placement>(true))
    firstTrayStillUsed |= p->State() == game::PlacementState::Used;
  EXPECT_TRUE(firstTrayStillUsed);
}

TEST_F(StackedBox, FoodRunningOutWhileATrayIsOutPutsItBackAndClosesTheBox) {
  PressPlay();
  ASSERT_TRUE(world().StepUntil([&] { return Stack().State() == LunchBoxStackedState::Idle; }, 300));
  TakeOut(*Trays()[0]);
  // Drops the states recorded while the tray came out, so that entry 0 is the first one after the
  // food has run out.
  states_.clear();
  const double start = world().Now();
  // Raised by hand in place of using up all the food. Nobody presses OK in this test, so the tray
  // has to go back on its own.
  game::LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([&] { return BoxIs(LunchBoxState::FinishClosed); }, 300));
  world().StepSeconds(0.3);
  // The entries are read by index below, so a shorter list must end the test here.
  ASSERT_GE(states_.size(), 3u);
  EXPECT_EQ(states_[0].state, LunchBoxStackedState::StackingLayer);
  EXPECT_EQ(states_[1].state, LunchBoxStackedState::Stacked);
  // After an ordinary return the stack would go back to Idle and wait for the next tap. Here it
  // ends in none, so no further tray can be chosen.
  EXPECT_EQ(states_[2].state, LunchBoxStackedState::none);
  EXPECT_EQ(Stack().State(), LunchBoxStackedState::none);
  // The finished event is timed from the start of the slide back, at about 0.25 s, while the
  // Stacked state is timed from the moment the food ran out, at about 1 s. The event thus comes
  // before the tray is fully back.
  EXPECT_NEAR(finishedAt_ - states_[0].at, 0.25, 0.05);
  EXPECT_NEAR(states_[1].at - start, 1.0, 0.1);
  EXPECT_FALSE(Shown(content::kStackLayerOkButtonName));
  EXPECT_EQ(CameraShot(), "LBStackedFinish");
}

}  // namespace
