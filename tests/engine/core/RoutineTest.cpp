/*
 * Coroutines on a small behaviour write what they reach, and in which frame, into a log, and the
 * tests step the world and compare that log with the expected one. One comparison thus checks both
 * the order of resumption and its timing. Runners come from a helper that wakes them at once, so a
 * routine can start before the first step, in frame 0. The stop tests ask the world's scheduler
 * whether a routine still runs, since the behaviour that started it may be gone.
 */
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

class Runner : public Behaviour {
 public:
  std::vector<std::string> log;
  bool flag = false;

  // Entries read like "end@1": the label, then the frame count when it was written.
  void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }

  Routine WaitSeconds(float seconds) {
    Mark("begin");
    co_await Seconds(seconds);
    Mark("end");
  }
  Routine WaitUntilFlag() {
    co_await Until([this] { return flag; });
    Mark("flag");
  }
  Routine Child() {
    Mark("child-begin");
    co_await NextFrame();
    Mark("child-end");
  }
  Routine Parent() {
    Mark("parent-begin");
    co_await Child();
    Mark("parent-end");
  }
  Routine Forever() {
    // Has no end of its own, so if it stops running, something stopped it.
    for (;;) {
      co_await NextFrame();
      Mark("tick");
    }
  }
  Routine WaitFixed() {
    co_await FixedStep();
    Mark(World::Current().InFixedStep() ? "fixed-in-step" : "fixed-outside");
  }
  Routine WaitEndOfFrame() {
    co_await EndOfFrame();
    Mark("end-of-frame");
  }
};

class Routines : public WorldTest {
 protected:
  Runner* Make() {
    GameObject* object = MakeObject("runner");
    auto* runner = object->AddComponent<Runner>();
    world().Wake(object);
    return runner;
  }
};

using Log = std::vector<std::string>;

TEST_F(Routines, RunsAtOnceToItsFirstWaitAndEveryWaitLastsAFrame) {
  Runner* r = Make();
  // Zero seconds is the edge case: the wait is already over, yet the routine resumes only in frame
  // 1.
  r->StartCoroutine(r->WaitSeconds(0.0f));
  EXPECT_EQ(r->log, (Log{"begin@0"}));
  world().Step();
  EXPECT_EQ(r->log, (Log{"begin@0", "end@1"}));

  r->log.clear();
  r->flag = true;
  r->StartCoroutine(r->WaitUntilFlag());
  EXPECT_TRUE(r->log.empty()) << "an Until that already holds still waits a frame";
  world().Step();
  EXPECT_EQ(r->log, (Log{"flag@2"}));
}

TEST_F(Routines, SecondsFollowScaledTimeAndRealSecondsDoNot) {
  Runner* r = Make();
  world().SetFrameTime(0.1);
  r->StartCoroutine(r->WaitSeconds(0.5f));
  // Four frames of 0.1 s make 0.4 s, short of the 0.5 s asked for, so only "begin" is logged; the
  // fifth frame ends the wait.
  world().Steps(4);
  EXPECT_EQ(r->log.size(), 1u);
  world().Step();
  EXPECT_EQ(r->log.back(), "end@5");

  world().SetTimeScale(0.0);
  r->StartCoroutine(r->WaitSeconds(0.1f));
  world().Steps(10);
  EXPECT_EQ(r->log.back(), "begin@5") << "scaled time stands still at time scale 0";
}

TEST_F(Routines, AwaitingARoutineRunsItToCompletionFirst) {
  Runner* r = Make();
  r->StartCoroutine(r->Parent());
  EXPECT_EQ(r->log, (Log{"parent-begin@0", "child-begin@0"}));
  world().Steps(3);
  // The child ends in frame 1 but its parent resumes in frame 2. The third step shows that nothing
  // more follows.
  EXPECT_EQ(r->log, (Log{"parent-begin@0", "child-begin@0", "child-end@1", "parent-end@2"}));
}

TEST_F(Routines, FixedStepAndEndOfFrameResumeInTheirPhases) {
  Runner* r = Make();
  r->StartCoroutine(r->WaitFixed());
  r->StartCoroutine(r->WaitEndOfFrame());
  // The frame must be long enough to hold a fixed step, or the fixed wait would not resume in
  // frame 1.
  world().SetFrameTime(0.02);
  world().Step();
  EXPECT_EQ(r->log, (Log{"fixed-in-step@1", "end-of-frame@1"}));
}

TEST_F(Routines, StoppedByDeactivationDestructionAndStopCalls) {
  struct Case {
    const char* name;
    void (*stop)(Runner*, Coroutine);
    bool stops;
  };
  const Case cases[] = {
      {"deactivate object", [](Runner* r, Coroutine) { r->GetGameObject()->SetActive(false); }, true},
      {"destroy object", [](Runner* r, Coroutine) { Destroy(r->GetGameObject()); }, true},
      {"StopCoroutine", [](Runner* r, Coroutine c) { r->StopCoroutine(c); }, true},
      {"StopAllCoroutines", [](Runner* r, Coroutine) { r->StopAllCoroutines(); }, true},
      {"disable component only", [](Runner* r, Coroutine) { r->SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    Runner* r = Make();
    // Destroying the object leaves r dangling, so the cleanup below goes through this reference,
    // which tests false once the runner is gone.
    Ref<Runner> alive(r);
    Coroutine handle = r->StartCoroutine(r->Forever());
    world().Step();
    c.stop(r, handle);
    world().Steps(2);
    EXPECT_EQ(!world().Routines().IsRunning(handle.id), c.stops) << c.name;
    if (!c.stops) {
      // One tick before the component was disabled and two after it make three. Reading r is fine
      // here, as this row destroys nothing.
      EXPECT_EQ(r->log.size(), 3u) << c.name;
    }
    if (alive) Destroy(alive->GetGameObject());
    world().Step();
  }
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
  Runner* r = Make();
  r->GetGameObject()->SetActive(false);
  LogCapture capture;
  EXPECT_FALSE(r->StartCoroutine(r->Forever()));
  EXPECT_TRUE(capture.Contains("inactive"));
}

}  // namespace
