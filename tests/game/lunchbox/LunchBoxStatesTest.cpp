/*
 * Follows the lunch box through its states, from the closed box on the table to the finished one,
 * and checks the order, the timing and the side effects of the changes. The tests push the box
 * with the events the game uses, such as the play button or the empty food tray, then step the
 * world and read the recorder's list of states and times. Expected times include one or two frames
 * of 1/60 s, because a requested change takes effect on a later step. Side effects are read from
 * the panel manager, the animator, the feedbacks and the channel's statistics.
 */
#include "channel/DesktopChannel.h"
#include "engine/anim/Animator.h"
#include "engine/facilities/Feedback.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SimpleSaveSystem.h"
#include "game/lunchbox/LunchBoxSetting.h"
#include "game/monetization/VoskGameManager.h"
#include "game/placement/FoodItem.h"
#include "game/placement/LevelFoodSetting.h"
#include "game/ui/StartScreenUI.h"
#include "tests/game/lunchbox/LunchBoxTestSupport.h"

using namespace game;
using testing_support::BoxStateRecorder;
using testing_support::GameTest;
using testing_support::SpawnBox;
using testing_support::SpawnBoxRecorder;

namespace {

// The recorder is made before any box, since a box spawned first could report its opening state
// unheard.
class LunchBoxStates : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    recorder = SpawnBoxRecorder();
    engine::GameObject* panels = MakeObject("VoskGameManager");
    vosk = panels->AddComponent<VoskGameManager>();
    world().Wake(panels);
  }
  // Plays from the table to Opened and returns the time play was pressed.
  double PlayToOpened(LunchBox* box) {
    // Play is pressed only once the box rests in StartClosed, which gives the measured times a
    // defined starting point.
    world().StepUntil([box] { return box->State() == LunchBoxState::StartClosed; }, 10);
    const double pressed = world().Now();
    StartScreenUI::s_PlayButtonClicked_event.Invoke();
    EXPECT_TRUE(world().StepUntil([box] { return box->State() == LunchBoxState::Opened; }, 200));
    return pressed;
  }
  BoxStateRecorder* recorder = nullptr;
  VoskGameManager* vosk = nullptr;
};

TEST_F(LunchBoxStates, PlayGoesThroughZoomThenOpensAfter700msAndTheLidClipReportsOpened) {
  LunchBox* box = SpawnBox();
  auto* animator = box->GetComponent<engine::Animator>();
  // Cleared first, so that finding it true later proves that opening the box set it.
  vosk->congratsWaiting = false;
  const double pressed = PlayToOpened(box);

  EXPECT_EQ(recorder->States(), (std::vector{LunchBoxState::StartClosed, LunchBoxState::PlayZoom, LunchBoxState::Open,
                                             LunchBoxState::Opened}));
  EXPECT_NEAR(recorder->TimeOf(LunchBoxState::PlayZoom) - pressed, 1.0 / 60, 1e-6);
  // The 0.7 s delay plus two frames makes about 0.733 s, with 0.02 s allowed either way.
  EXPECT_NEAR(recorder->TimeOf(LunchBoxState::Open) - pressed, 0.7 + 2.0 / 60, 0.02);
  EXPECT_NEAR(recorder->TimeOf(LunchBoxState::Opened) - recorder->TimeOf(LunchBoxState::Open),
              content::kLidOpenSeconds, 0.05)
      << "Opened comes from the end of the opening clip";
  EXPECT_TRUE(vosk->congratsWaiting) << "opening a box arms the congratulation panel";
  EXPECT_EQ(animator->CurrentStateName(), "Opened");
  const engine::Vector3 lidUp = box->GetTransform()->Find("Lid")->Up();
  // An up vector with z above 0.9 lies within about 26 degrees of the z axis, so the lid must have
  // turned far from its closed position.
  EXPECT_GT(lidUp.z, 0.9f) << "the lid stands swung back over its hinge";
}

TEST_F(LunchBoxStates, EmptyTrayClosesAtOnceAndFinishesOneSecondAfterTheClose) {
  LunchBox* box = SpawnBox();
  PlayToOpened(box);
  world().Steps(3);

  LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([box] { return box->State() == LunchBoxState::FinishClosed; }, 200));
  // Two more steps give the completion event time to arrive after the state that ended the wait.
  world().Steps(2);

  EXPECT_NEAR(recorder->TimeOf(LunchBoxState::FinishClosed) - recorder->TimeOf(LunchBoxState::Close), 1.0, 0.04);
  EXPECT_EQ(recorder->completedCount, 1);
  ASSERT_GE(recorder->order.size(), 2u);
  // The last two entries are compared as a pair, because other states come before them in the
  // list.
  EXPECT_EQ(recorder->order[recorder->order.size() - 2], "state:FinishClosed");
  EXPECT_EQ(recorder->order.back(), "completed") << "completion follows the FinishClosed state event";
  EXPECT_EQ(box->boxFinished_FB->PlayCount(), 1);
  EXPECT_EQ(box->boxClosed_FB->PlayCount(), 1);
  EXPECT_EQ(box->GetComponent<engine::Animator>()->CurrentStateName(), "Shut");
}

TEST_F(LunchBoxStates, OpeningAndFinishingReportTheGlobalLevelToTheChannel) {
  // The saved global level is what the statistics must carry as "5"; the mini level is left at its
  // fresh value, which the settings button depends on.
  engine::PlayerPrefs::SetInt(SimpleSaveSystem::s_GlobalLvlNumber_Key, 5);
  engine::GameObject* settingsButton = MakeObject("settings button");
  vosk->settingBtn = settingsButton;
  LunchBox* box = SpawnBox();
  PlayToOpened(box);
  EXPECT_TRUE(settingsButton->ActiveSelf()) << "the first mini level of a fresh game offers the settings";
  LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  ASSERT_TRUE(world().StepUntil([box] { return box->State() == LunchBoxState::FinishClosed; }, 200));
  EXPECT_FALSE(settingsButton->ActiveSelf());

  using Stat = std::pair<std::string, std::map<std::string, std::string>>;
  std::vector<Stat> reported;
  // Events are copied into plain pairs so that one comparison covers names, parameters and order,
  // and an extra event would fail it as well.
  for (const channel::StatisticsEvent& e : channel::DesktopChannel::Get().Statistics()) {
    reported.emplace_back(e.event, e.params);
  }
  EXPECT_EQ(reported, (std::vector<Stat>{{"level_start", {{"level", "5"}}},
                                         {"level_finish", {{"level", "5"}, {"score", "0"}}},
                                         {"self_inGame", {{"level", "5"}, {"complete", "1"}}}}));
}

// Jumping to open skips the closed state, a popper box that jumps starts zooming after 0.1 s, and
// a popper box that does not jump announces no state.
TEST_F(LunchBoxStates, EveryStartSettingTakesItsOwnFirstState) {
  struct Case {
    const char* name;
    bool jumpToOpen;
    bool isPopper;
    LunchBoxState first;
    double delay;
  };
  const Case cases[] = {
      {"ordinary", false, false, LunchBoxState::StartClosed, 0.0},
      {"jump to open", true, false, LunchBoxState::Open, 0.0},
      {"popper jumping", true, true, LunchBoxState::PlayZoom, 0.1},
      {"popper waiting", false, true, LunchBoxState::none, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One recorder serves all four cases, so the states of the previous box must be dropped before
    // the next is spawned.
    recorder->seen.clear();
    content::LunchBoxOptions options;
    options.jumpToOpen = c.jumpToOpen;
    options.isPopperBox = c.isPopper;
    const double born = world().Now();
    LunchBox* box = SpawnBox(options);
    // The latest first state is due at 0.1 s plus two frames, about 0.133 s; waiting 0.4 s leaves
    // room to show that the waiting popper stays silent.
    world().StepSeconds(0.4);
    if (c.first == LunchBoxState::none) {
      EXPECT_TRUE(recorder->seen.empty());
    } else {
      ASSERT_FALSE(recorder->seen.empty());
      EXPECT_EQ(recorder->seen.front().first, c.first);
      EXPECT_NEAR(recorder->seen.front().second - born, c.delay + 2.0 / 60, 0.02);
    }
    // The old box is removed so that its state events cannot mix with those of the next case.
    engine::Destroy(box->GetGameObject());
    world().Step();
  }
}

TEST_F(LunchBoxStates, ARequestForTheStateHeldRaisesNothingAndPendingRequestsAllApply) {
  LunchBox* box = SpawnBox();
  world().StepUntil([box] { return box->State() == LunchBoxState::StartClosed; }, 10);
  recorder->seen.clear();
  // The box already holds this state, so the request must not appear in the recorded list.
  box->ChangeState(LunchBoxState::StartClosed, 0.0f);
  // The longer delay is requested first. The later request neither cancels nor waits for it, so
  // SelectColor arrives at 0.1 s and PlaceStickers at 0.2 s, in order of delay and not of request.
  box->ChangeState(LunchBoxState::PlaceStickers, 0.2f);
  box->ChangeState(LunchBoxState::SelectColor, 0.1f);
  world().StepSeconds(0.3);
  EXPECT_EQ(recorder->States(), (std::vector{LunchBoxState::SelectColor, LunchBoxState::PlaceStickers}));
}

TEST_F(LunchBoxStates, SpecialLevelClosesThreeAndAHalfSecondsAfterItsLastPlacement) {
  LunchBox* box = SpawnBox();
  PlayToOpened(box);
  const double done = world().Now();
  box->OnAllPlacementsCompleted();
  ASSERT_TRUE(world().StepUntil([box] { return box->State() == LunchBoxState::FinishClosed; }, 400));
  EXPECT_NEAR(recorder->TimeOf(LunchBoxState::Close) - done, 3.5, 0.05);
  EXPECT_NEAR(recorder->TimeOf(LunchBoxState::FinishClosed) - recorder->TimeOf(LunchBoxState::Close), 1.0, 0.05);
}

TEST_F(LunchBoxStates, OpeningSwitchesOnThePlacementCollidersAndClosingHidesTheFood) {
  // The prefab is put together by hand because the box needs a child with the colliders' name,
  // created before AttachLunchBox runs.
  engine::GameObject* boxObject = engine::Instantiate(engine::Prefab("LunchBox", [](engine::GameObject& root) {
    const content::LidHinge hinge = content::BuildPlainBoxModel(root);
    engine::GameObject* colliders =
        engine::World::Current().CreateGameObject(LunchBox::kPlacementCollidersChild, root.GetTransform());
    // Switched off at first, so that finding it on after opening shows that the box did it.
    colliders->SetActive(false);
    content::AttachLunchBox(root, {}, hinge);
  }));
  LunchBox* box = boxObject->GetComponent<LunchBox>();
  engine::GameObject* colliders = box->GetTransform()->Find(LunchBox::kPlacementCollidersChild)->GetGameObject();
  PlayToOpened(box);
  EXPECT_TRUE(colliders->ActiveSelf());

  engine::GameObject* food = MakeObject("food");
  auto* item = food->AddComponent<FoodItem>();
  item->SetData(std::make_shared<FoodItemData>());
  // The food joins the open box, so closing is the step that has to hide it.
  box->AddItems(item);
  LevelFoodSetting::s_FoodSetsEmpty_event.Invoke();
  world().StepUntil([box] { return box->State() == LunchBoxState::FinishClosed; }, 200);
  EXPECT_FALSE(food->ActiveSelf());
  EXPECT_FALSE(colliders->ActiveSelf());
}

}  // namespace
