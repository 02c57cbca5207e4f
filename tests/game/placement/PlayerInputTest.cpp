/*
 * Drives PlayerInput with a simulated finger and checks which placement events come out, in what
 * order and in which frame. The fixture puts the input simulator, the component and an event log
 * into one test world. A test presses, moves or releases, steps the world so the input is handled,
 * then reads the log by name, count or payload. The log keeps growing until it is cleared, so a
 * count covers everything since the last clear. The last test covers Player instead, which reacts
 * to the game state event.
 */
#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/MiniLevel.h"
#include "game/placement/Player.h"
#include "game/placement/PlayerInput.h"
#include "tests/game/placement/PlacementEventLog.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

class PlayerInputEvents : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    input = std::make_unique<engine::InputSimulator>(world());
    MakeObject("PlayerInput")->AddComponent<PlayerInput>();
    log = testing_support::PlacementEventLog::Spawn();
    world().WakePending();
  }
  // The events of the frames stepped from now on, without the physics-step hold whose count per
  // frame depends on the frame time.
  std::vector<std::string> NamesOver(int frames) {
    // Entries logged before this call are lost, so a later Count in the same test covers only what
    // came after the last NamesOver.
    log->Clear();
    world().Steps(frames);
    std::vector<std::string> names;
    for (const auto& entry : log->entries) {
      if (entry.name != "HoldingFixed") names.push_back(entry.name);
    }
    return names;
  }
  void Halt(GameHaltState state) { GameManager::Instance()->ChangeHaltState(state); }

  std::unique_ptr<engine::InputSimulator> input;
  testing_support::PlacementEventLog* log = nullptr;
};

TEST_F(PlayerInputEvents, APressRaisesStartedHoldJoystickDragTapThenLateHoldAndOnlyReleaseWhenItEnds) {
  input->Press({200, 300});
  // The lists are compared element by element, so the order within the frame is part of the check.
  // Started and Tap belong to the frame of the press and are gone from the next one.
  EXPECT_EQ(NamesOver(1), (std::vector<std::string>{"Started", "Holding", "Joystick", "MouseX", "Tap", "HoldingLate"}));
  EXPECT_EQ(NamesOver(1), (std::vector<std::string>{"Holding", "Joystick", "MouseX", "HoldingLate"}));
  log->Clear();
  world().StepSeconds(0.1);
  // A lower bound, because the number of physics steps in 0.1 s is not fixed per frame.
  EXPECT_GE(log->Count("HoldingFixed"), 4);
  input->Release();
  EXPECT_EQ(NamesOver(1), (std::vector<std::string>{"Released"}));
  // The first press of the level was reported; later ones are not.
  input->Press({200, 300});
  EXPECT_EQ(NamesOver(1).front(), "Holding");
}

TEST_F(PlayerInputEvents, APressAndItsReleaseWithinOneFrameAreBothReportedTapFirst) {
  // The frame of a quick tap: down and up between two frames.
  input->Press({200, 300});
  // No step lies between press and release, so both reach PlayerInput in one frame. The hold
  // events still come once, with Released between Tap and HoldingLate.
  input->Release();
  EXPECT_EQ(NamesOver(1), (std::vector<std::string>{"Started", "Holding", "Joystick", "MouseX", "Tap", "Released", "HoldingLate"}));
  EXPECT_TRUE(NamesOver(2).empty());
}

TEST_F(PlayerInputEvents, WhileHaltedNothingIsRaisedAndAReleaseDuringTheHaltIsNeverReported) {
  Halt(GameHaltState::HaltTheGame);
  input->Press({200, 300});
  // Long enough to cover physics steps as well as frames, so a HoldingFixed leaking through the
  // halt would show too.
  world().StepSeconds(0.2);
  input->Release();
  world().Steps(2);
  Halt(GameHaltState::UnHaltTheGame);
  world().Steps(5);
  // The message is evaluated only on failure, so front() is not called on an empty log.
  EXPECT_TRUE(log->entries.empty()) << log->entries.front().name;

  // A press held across the end of a halt carries on as a hold and its release is reported; its
  // tap was lost with the halt.
  Halt(GameHaltState::HaltTheGame);
  input->Press({200, 300});
  world().Steps(3);
  Halt(GameHaltState::none);
  world().Steps(3);
  input->Release();
  world().Steps(1);
  EXPECT_EQ(log->Count("Tap"), 0);
  EXPECT_EQ(log->Count("Started"), 0);
  // One Holding for each of the three frames after the halt. The frame of the release adds
  // Released but no fourth hold.
  EXPECT_EQ(log->Count("Holding"), 3);
  EXPECT_EQ(log->Count("Released"), 1);
}

TEST_F(PlayerInputEvents, AFingerOnTheUndoButtonHoldsEveryFrameButNotEveryPhysicsStep) {
  engine::GameObject* canvasObject = MakeObject("Canvas");
  canvasObject->AddComponent<engine::RectTransform>();
  canvasObject->AddComponent<engine::Canvas>();
  engine::GameObject* undo = MakeObject(PlayerInput::kUndoButtonName, canvasObject->GetTransform());
  auto* rect = undo->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition({100, 100});
  rect->SetSizeDelta({120, 120});
  undo->AddComponent<engine::Image>();

  input->Press({100, 100});
  world().StepSeconds(0.2);
  EXPECT_GT(log->Count("Holding"), 5);
  EXPECT_EQ(log->Count("HoldingFixed"), 0);
  // The same press slides off the 120 wide button without a release. HoldingFixed was still 0, so
  // what is counted next comes from the new position: the finger's current place decides, not
  // where the press began.
  input->MoveTo({600, 600});
  world().StepSeconds(0.2);
  EXPECT_GT(log->Count("HoldingFixed"), 5);
}

TEST_F(PlayerInputEvents, EachMiniLevelReportsItsFirstPressOnceTheLevelHasWaitedATenthOfASecond) {
  for (int level = 0; level < 2; ++level) {
    MiniLevel::s_OnStateChanged_event.Invoke(MiniLevelState::WaitingForInput, MiniLevelType::RegularLevel);
    world().StepSeconds(0.15);
    for (int press = 0; press < 2; ++press) {
      input->Tap({300, 300});
    }
  }
  // Two levels with two taps each give 4 Tap events but only 2 Started, one per level.
  EXPECT_EQ(log->Count("Started"), 2);
  EXPECT_EQ(log->Count("Tap"), 4);
}

TEST_F(PlayerInputEvents, TheDragCarriesThisFramesHorizontalMotionAndAStillFingerReadsZero) {
  input->Press({200, 300});
  // Uses up the frame of the press, so that its own MouseX is cleared and does not shift the
  // payloads below.
  world().Step();
  log->Clear();
  for (int i = 1; i <= 3; ++i) {
    input->MoveTo({200.0f + 20.0f * i, 300});
    world().Step();
  }
  world().Steps(2);
  const auto drags = log->Payloads("MouseX");
  // Three moving frames and two still ones. The test must stop here on another size, as the
  // indices below would run past the end.
  ASSERT_EQ(drags.size(), 5u);
  // Each frame moves x by 20 pixels (220, 240, 260) and reads 2.0. A drag measured from the press
  // would read 2, 4, 6.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(std::stof(drags[i]), 2.0f) << i;
  EXPECT_FLOAT_EQ(std::stof(drags[3]), 0.0f);
  EXPECT_FLOAT_EQ(std::stof(drags[4]), 0.0f);
}

TEST_F(PlayerInputEvents, PlayerSwitchesTheGestureObjectOffOnAnyGameStateChange) {
  engine::GameObject* gestures = MakeObject("TouchGestures");
  auto* player = MakeObject("Player")->AddComponent<Player>();
  // Assigned before the pending objects are woken, so Player has its gesture object from the
  // start.
  player->touchGesture_Gobj = gestures;
  world().WakePending();
  GameManager::s_OnStateChanged_event.Invoke(GameState::GamePlay);
  EXPECT_FALSE(gestures->ActiveSelf());
}

}  // namespace
