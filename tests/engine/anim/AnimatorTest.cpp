/*
 * Runs animators inside a stepped world and reads the results back from transforms, state names
 * and event listeners. Each test builds a controller from clips, states, parameters and
 * transitions, attaches it to an object, then sets parameters or calls Play and steps frames.
 * Normalised time is measured in clip lengths, so with half-second clips one frame of 1/60 s moves
 * it by 1/30. The expected values are worked out from whole frames, which is why many tolerances
 * are smaller than one frame's movement.
 */
#include "engine/anim/Animator.h"
#include "tests/support/WorldTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::Interpolation;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// The angle is twice the arc cosine of the dot product: for a quarter turn the dot is about
// 0.7071, giving 90 degrees. The absolute value treats q and -q as the same rotation, and the cap
// at 1 keeps rounding from pushing acos into NaN.
float DegreesBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

// Counts the lid's animation events the way a game component would receive them.
class LidListener : public engine::Behaviour {
 public:
  std::vector<std::string> heard;
  std::vector<float> heardAt;  // the animator's normalised time when each arrived

 protected:
  // The Animator must already be on the object when this is enabled, because the pointer is used
  // at once. Passing this as the owner lets OnDisable remove exactly these listeners.
  void OnEnable() override {
    animator_ = GetComponent<Animator>();
    animator_->AddEventListener("OnOpenStart", this, &LidListener::OnOpenStart);
    animator_->AddEventListener("OnOpendAnimEvent", this, &LidListener::OnOpendAnimEvent);
  }
  void OnDisable() override {
    animator_->RemoveEventListener("OnOpenStart", this);
    animator_->RemoveEventListener("OnOpendAnimEvent", this);
  }

 private:
  void OnOpenStart() { Record("OnOpenStart"); }
  void OnOpendAnimEvent() { Record("OnOpendAnimEvent"); }
  // Both lists grow together, so heardAt[i] is the time at which heard[i] arrived.
  void Record(const char* name) {
    heard.push_back(name);
    heardAt.push_back(animator_->NormalizedTime());
  }
  Animator* animator_ = nullptr;
};

class AnimatorTest : public testing_support::WorldTest {
 protected:
  // A lunch box whose "Lid" child turns -110 degrees about x over half a second when opened.
  std::shared_ptr<AnimatorController> LidController() {
    auto closed = std::make_shared<AnimationClip>("Closed");
    // A single key makes this a fixed pose, which brings the lid back to 0 when the state is
    // entered again.
    closed->AddEulerCurve("Lid", {{0, {0, 0, 0}}});
    auto open = std::make_shared<AnimationClip>("Open", 0.5f);
    open->AddEulerCurve("Lid", {{0, {0, 0, 0}}, {0.5f, {-110, 0, 0}}})
        .AddEvent(0, "OnOpenStart")
        .AddEvent(1, "OnOpendAnimEvent");
    auto controller = std::make_shared<AnimatorController>("LunchBox");
    controller->AddTrigger("Open");
    controller->AddTrigger("Close");
    controller->AddState("Closed", closed);
    controller->AddState("Open", open);
    controller->AddTransition("Closed", "Open").If("Open");
    // Both parts must hold: the trigger is set and the Open clip has played to its end.
    controller->AddTransition("Open", "Closed").If("Close").ExitTime(1.0f);
    return controller;
  }

  // Pass a null child for clips whose curves use the empty path, which is the animated object
  // itself. The child and the controller are in place before the object is woken.
  Animator* MakeAnimated(std::shared_ptr<AnimatorController> controller, const char* child = "Lid") {
    engine::GameObject* box = MakeObject("LunchBox");
    if (child) MakeObject(child, box->GetTransform());
    Animator* animator = box->AddComponent<Animator>();
    animator->SetController(std::move(controller));
    world().Wake(box);
    return animator;
  }

  static engine::Transform* Lid(Animator* animator) { return animator->GetTransform()->Find("Lid"); }
};

TEST_F(AnimatorTest, TriggerOpensTheLidOverTheClip) {
  Animator* animator = MakeAnimated(LidController());
  world().Steps(5);
  EXPECT_EQ(animator->CurrentStateName(), "Closed");

  animator->SetTrigger("Open");
  world().Step();  // the transition fires and the open clip starts at its first key
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  EXPECT_FALSE(animator->GetBool("Open"));  // consumed
  EXPECT_LT(DegreesBetween(Lid(animator)->GetLocalRotation(), engine::Euler(0, 0, 0)), 0.01f);

  world().Steps(15);  // a quarter second: halfway
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3f);
  EXPECT_LT(DegreesBetween(Lid(animator)->GetLocalRotation(), engine::Euler(-55, 0, 0)), 0.1f);

  // Now 0.75 s into a half-second clip: the last pose holds, and the state stays Open because
  // Close has not been set.
  world().Steps(30);
  EXPECT_LT(DegreesBetween(Lid(animator)->GetLocalRotation(), engine::Euler(-110, 0, 0)), 0.01f);
  EXPECT_EQ(animator->CurrentStateName(), "Open");

  animator->SetTrigger("Close");
  world().Step();
  EXPECT_EQ(animator->CurrentStateName(), "Closed");
  EXPECT_LT(DegreesBetween(Lid(animator)->GetLocalRotation(), engine::Euler(0, 0, 0)), 0.01f);
}

TEST_F(AnimatorTest, EventsFireOnceWhenTheClipPassesTheirTime) {
  Animator* animator = MakeAnimated(LidController());
  auto* listener = animator->GetGameObject()->AddComponent<LidListener>();
  animator->SetTrigger("Open");
  world().StepSeconds(2.0);
  EXPECT_THAT(listener->heard, testing::ElementsAre("OnOpenStart", "OnOpendAnimEvent"));
  EXPECT_NEAR(listener->heardAt[0], kFrame / 0.5f, 1e-3f);  // on the clip's first step
  // The end event arrives on the first frame at or past 1.0, so it can be late by at most one
  // frame, about 0.033 in normalised time.
  EXPECT_GE(listener->heardAt[1], 1.0f);
  EXPECT_LT(listener->heardAt[1], 1.0f + kFrame / 0.5f + 1e-4f);

  // Playing it again passes both times again.
  animator->Play("Open");
  // Two more events make four: replaying a state starts its event times afresh.
  world().StepSeconds(1.0);
  EXPECT_EQ(listener->heard.size(), 4u);

  // Once the listener is off, nothing reaches it.
  listener->SetEnabled(false);
  animator->Play("Open");
  world().StepSeconds(1.0);
  EXPECT_EQ(listener->heard.size(), 4u);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryLoop) {
  auto spin = std::make_shared<AnimationClip>("Spin", 1.0f, true);
  // The empty path turns the animated object itself. One event sits mid-loop and one exactly on
  // the seam, where the end of a loop meets the start of the next.
  spin->AddEulerCurve("", {{0, {0, 0, 0}}, {1, {0, 360, 0}}}).AddEvent(0.5f, "Tick").AddEvent(1.0f, "Lap");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Spin", spin);
  Animator* animator = MakeAnimated(controller, nullptr);
  int ticks = 0, laps = 0;
  // A null owner is accepted for listeners that no object has to remove. The lambdas refer to
  // local counters, so they must not be called after the test returns.
  animator->AddEventListener("Tick", nullptr, [&] { ++ticks; });
  animator->AddEventListener("Lap", nullptr, [&] { ++laps; });

  world().StepSeconds(3.2);
  // In 3.2 loops the midpoint passes at 0.5, 1.5 and 2.5, and the seam at 1, 2 and 3, so both
  // counts are 3.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(laps, 3);
  // Euler keys turn the whole way round: at 3.2 s the spin is at 72 degrees, not stuck at 0.
  EXPECT_LT(DegreesBetween(animator->GetTransform()->GetLocalRotation(), engine::Euler(0, 72, 0)), 1.5f);

  animator->Advance(10.0f);  // a long hitch still reports each loop
  // Time jumps from 3.2 to 13.2 in a single call, passing the midpoints from 3.5 to 12.5, which
  // adds ten ticks to the three.
  EXPECT_EQ(ticks, 13);
}

TEST_F(AnimatorTest, PlayingAnUnknownStateChangesNothing) {
  Animator* animator = MakeAnimated(LidController());
  world().Steps(3);
  engine::LogCapture log;
  animator->Play("Opened");
  world().Step();
  EXPECT_EQ(animator->CurrentStateName(), "Closed");
  // Playing an unknown name stays quiet: nothing logged may reach Warning.
  for (const engine::LogLine& line : log.Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;

  // The second argument is the normalised time to start from, and it takes effect at once, without
  // a step.
  animator->Play("Open", 0.5f);
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, BoolIntAndFloatConditionsPickTheTransition) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("Ready");
  controller->AddInteger("Stage", 0);
  controller->AddFloat("Speed", 0.0f);
  // States without a clip are enough here, since only the transitions are tested. Idle is added
  // first and is where each animator starts.
  for (const char* state : {"Idle", "Ready", "StageTwo", "LateStage", "Fast", "Back"}) controller->AddState(state, nullptr);
  // Conditions on one transition are joined by and: Ready with Stage 1 fails Less("Stage", 1) and
  // stays in Idle.
  controller->AddTransition("Idle", "Ready").If("Ready").Less("Stage", 1);
  controller->AddTransition("Idle", "StageTwo").Equals("Stage", 2);
  controller->AddTransition("Idle", "LateStage").Greater("Stage", 5);
  // IfNot keeps a fast animator out of this state while Ready is set, so "fast but ready" goes to
  // Ready instead.
  controller->AddTransition("Idle", "Fast").Greater("Speed", 0.5f).IfNot("Ready");
  // Stage stays at -3 after the jump, so the condition is still true on the second step; the
  // animator must simply remain in Back.
  controller->AddAnyStateTransition("Back").Less("Stage", -1);

  struct Case {
    const char* name;
    std::function<void(Animator&)> set;
    const char* expected;
  } const cases[] = {
      {"nothing set", [](Animator&) {}, "Idle"},
      {"ready", [](Animator& a) { a.SetBool("Ready", true); }, "Ready"},
      {"ready but staged", [](Animator& a) { a.SetBool("Ready", true);
         a.SetInteger("Stage", 1); }, "Idle"},
      {"stage 2", [](Animator& a) { a.SetInteger("Stage", 2); }, "StageTwo"},
      {"stage 3", [](Animator& a) { a.SetInteger("Stage", 3); }, "Idle"},
      {"stage 6", [](Animator& a) { a.SetInteger("Stage", 6); }, "LateStage"},
      {"fast", [](Animator& a) { a.SetFloat("Speed", 0.7f); }, "Fast"},
      {"fast but ready", [](Animator& a) { a.SetFloat("Speed", 0.7f);
         a.SetBool("Ready", true); }, "Ready"},
      {"any state", [](Animator& a) { a.SetInteger("Stage", -3); }, "Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one controller but each gets a new animator. Parameter values must therefore
    // live in the animator, or Ready from one case would leak into the next.
    Animator* animator = MakeAnimated(controller, nullptr);
    c.set(*animator);
    world().Steps(2);
    EXPECT_EQ(animator->CurrentStateName(), c.expected);
    animator->GetGameObject()->SetActive(false);
  }
}

TEST_F(AnimatorTest, CrossFadeBlendsBetweenShots) {
  auto wide = std::make_shared<AnimationClip>("Wide");
  wide->AddPositionCurve("", {{0, {0, 0, 0}}}).AddEulerCurve("", {{0, {0, 0, 0}}});
  auto close = std::make_shared<AnimationClip>("Close");
  close->AddPositionCurve("", {{0, {10, 0, 0}}})
      .AddEulerCurve("", {{0, {0, 90, 0}}})
      .AddScaleCurve("", {{0, {3, 3, 3}}});  // only this shot animates scale
  auto rig = std::make_shared<AnimatorController>("CameraRig");
  rig->AddTrigger("Next");
  rig->AddState("Wide", wide);
  rig->AddState("Close", close);
  // A transition with a duration blends the two states rather than switching at once. Until the
  // fade ends the old state stays current and the new one is reported as next.
  rig->AddTransition("Wide", "Close").If("Next").Duration(0.5f);
  Animator* animator = MakeAnimated(rig, nullptr);
  engine::Transform* camera = animator->GetTransform();
  world().Step();

  animator->SetTrigger("Next");
  world().Step();
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentStateName(), "Wide");
  EXPECT_EQ(animator->NextStateName(), "Close");

  world().Steps(15);  // a quarter second into the half-second fade
  // The fade is half done, so each value is halfway: x between 0 and 10, the turn between 0 and 90
  // degrees, and the scale between 1 and 3.
  EXPECT_NEAR(camera->GetLocalPosition().x, 5.0f, 0.01f);
  EXPECT_LT(DegreesBetween(camera->GetLocalRotation(), engine::Euler(0, 45, 0)), 0.1f);
  EXPECT_NEAR(camera->GetLocalScale().x, 2.0f, 0.01f);  // from where it was, 1, towards 3

  world().Steps(15);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentStateName(), "Close");
  EXPECT_NEAR(camera->GetLocalPosition().x, 10.0f, 1e-4f);

  // CrossFade starts a blend by state name, without needing a transition from Close to Wide. After
  // six frames of a twelve-frame fade, x is halfway back at 5.
  animator->CrossFade("Wide", 0.2f);
  world().StepSeconds(0.1);
  EXPECT_NEAR(camera->GetLocalPosition().x, 5.0f, 0.5f);
  world().StepSeconds(0.2);
  EXPECT_NEAR(camera->GetLocalPosition().x, 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, ExitTimeMovesOnWhenTheClipHasPlayedThatFar) {
  // A panel pops in (0 -> 1.1 -> 1), then rests.
  auto pop = std::make_shared<AnimationClip>("Pop");
  pop->AddScaleCurve("", {{0, {0, 0, 0}}, {0.2f, {1.1f, 1.1f, 1.1f}}, {0.3f, {1, 1, 1}}}, Interpolation::Smooth);
  auto breathe = std::make_shared<AnimationClip>("Breathe", 1.0f, true);
  breathe->AddScaleCurve("", {{0, {1, 1, 1}}, {0.5f, {1.05f, 1.05f, 1.05f}}, {1, {1, 1, 1}}});
  auto panel = std::make_shared<AnimatorController>("Panel");
  panel->AddBool("Leave");
  panel->AddState("Pop", pop);
  panel->AddState("Breathe", breathe);
  panel->AddState("Gone", nullptr);
  // With an exit time and no condition, this fires by itself once Pop has played through, at about
  // 0.3 s.
  panel->AddTransition("Pop", "Breathe").ExitTime(1.0f);
  panel->AddTransition("Breathe", "Gone").If("Leave").ExitTime(0.5f);
  Animator* animator = MakeAnimated(panel, nullptr);

  float largest = 0;
  // The frame limit ends the loop if the transition never comes. Sampling each frame catches the
  // overshoot to 1.1 at 0.2 s, which the final scale of 1 would not show.
  while (animator->CurrentStateName() == "Pop" && world().FrameCount() < 100) {
    world().Step();
    largest = std::max(largest, animator->GetTransform()->GetLocalScale().x);
  }
  EXPECT_NEAR(largest, 1.1f, 0.01f);
  EXPECT_EQ(animator->CurrentStateName(), "Breathe");
  EXPECT_NEAR(world().Now(), 0.3, 2 * kFrame);

  // Asked to leave at 0.7 of a loop, it waits for the next pass of 0.5.
  world().StepUntil([&] { return animator->NormalizedTime() >= 0.7f; }, 200);
  animator->SetBool("Leave", true);
  world().StepUntil([&] { return animator->CurrentStateName() == "Gone"; }, 200);
  // Breathe starts at about 0.3 s with one-second loops, so its halfway mark falls at 0.8 s,
  // before Leave is set, and next at 1.8 s.
  EXPECT_NEAR(world().Now(), 0.3 + 1.5, 2 * kFrame);
}

TEST_F(AnimatorTest, PanelPopsInAgainWhenShownAndWhileThePauseHoldsTime) {
  auto pop = std::make_shared<AnimationClip>("Pop", 0.3f);
  pop->AddScaleCurve("", {{0, {0, 0, 0}}, {0.3f, {1, 1, 1}}});
  auto panel = std::make_shared<AnimatorController>();
  panel->AddState("Pop", pop);
  Animator* animator = MakeAnimated(panel, nullptr);
  // With the time scale at 0, scaled time would leave the panel at its first key, size 0. Unscaled
  // time still runs for 30 frames, half a second, which outlasts the 0.3 s clip.
  animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  world().SetTimeScale(0);
  world().Steps(30);
  EXPECT_FLOAT_EQ(animator->GetTransform()->GetLocalScale().x, 1.0f);

  // Switching the object off and on restarts its state from the beginning. Had it kept its place,
  // the scale would still be 1; one frame into the clip it is at most about 0.056.
  animator->GetGameObject()->SetActive(false);
  animator->GetGameObject()->SetActive(true);
  world().Step();
  EXPECT_LT(animator->GetTransform()->GetLocalScale().x, 0.1f);
}

TEST_F(AnimatorTest, ChildPathsMoveATrayAndShowItsSticker) {
  auto slide = std::make_shared<AnimationClip>("SlideOut", 0.4f);
  // Paths run from the animator's object down through child names. The active curve switches at
  // its keys: the sticker is off from 0 and on from 0.2 s.
  slide->AddPositionCurve("Stack/Tray", {{0, {0, 0, 0}}, {0.4f, {0, 0, 2}}})
      .AddActiveCurve("Stack/Tray/Sticker", {{0, false}, {0.2f, true}})
      .AddPositionCurve("Missing", {{0, {1, 1, 1}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Rest", nullptr);
  controller->AddState("SlideOut", slide);
  engine::GameObject* kitchen = MakeObject("Kitchen");
  engine::GameObject* stack = MakeObject("Stack", kitchen->GetTransform());
  engine::GameObject* tray = MakeObject("Tray", stack->GetTransform());
  engine::GameObject* sticker = MakeObject("Sticker", tray->GetTransform());
  Animator* animator = kitchen->AddComponent<Animator>();
  animator->SetController(controller);
  world().Wake(kitchen);

  engine::LogCapture log;
  animator->Play("SlideOut");
  world().Step();
  // The sticker was created active, so this shows that the curve's first key has been applied.
  EXPECT_FALSE(sticker->ActiveSelf());
  EXPECT_EQ(log.Count("Missing"), 1);
  world().StepSeconds(0.25);
  // The sticker has to be found again while it is inactive, or it could not be switched back on.
  EXPECT_TRUE(sticker->ActiveSelf());
  world().StepSeconds(0.5);
  // The curve with the missing target does not stop the others, and the tray holds its last key
  // after the clip ends.
  EXPECT_NEAR(tray->GetTransform()->GetLocalPosition().z, 2.0f, 1e-4f);
  EXPECT_EQ(log.Count("Missing"), 1);  // reported once, not every frame
}

TEST_F(AnimatorTest, MisnamedOrMistypedParametersAreReportedAndIgnored) {
  Animator* animator = MakeAnimated(LidController());
  engine::LogCapture log;
  // The misspelling is deliberate: no such parameter exists, so the call is logged and has no
  // other effect.
  animator->SetBool("Opne", true);
  // Open exists but is a trigger. The mistyped write must not raise it, or the next step would
  // leave Closed.
  animator->SetInteger("Open", 3);
  EXPECT_EQ(log.Count("Opne"), 1);
  EXPECT_TRUE(log.Contains("is a trigger, not an integer"));
  EXPECT_FALSE(animator->GetBool("Open"));
  world().Step();
  EXPECT_EQ(animator->CurrentStateName(), "Closed");
}

}  // namespace
