/*
 * Runs Feedback components in a simulated world and checks when their parts start, how long a play
 * lasts and what is left behind afterwards. Play starts the parts without delay at once;
 * World::Step then advances the delayed ones, the scale punches and the sounds. Results are read
 * from several places: marks noted by a test part, transform scales, the AudioSystem's voices, the
 * Haptics pulse count and the log. Most timings rest on the 10 ms frame and the one-second clip
 * set up by the fixture.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/FloatTextPart.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/Haptics.h"
#include "engine/facilities/ScalePunchPart.h"
#include "engine/facilities/SetActivePart.h"
#include "engine/facilities/SoundManager.h"
#include "engine/facilities/SoundPart.h"
#include "engine/resources/Resources.h"
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::WorldTest;

namespace {

// Notes when it starts, relative to the feedback's Play.
class MarkPart : public FeedbackPart {
 public:
  // Keeps a reference to the caller's list, which must therefore outlive the last play of this
  // part.
  MarkPart(std::string name, std::vector<std::pair<std::string, double>>& marks) : name_(std::move(name)), marks_(marks) {}

 protected:
  void OnPlay(Feedback&, Vector3) override { marks_.emplace_back(name_, World::Current().Now()); }

 private:
  std::string name_;
  std::vector<std::pair<std::string, double>>& marks_;
};

class FeedbackTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // 10 ms frames, so delays land within a frame of their time.
    world().SetFrameTime(0.01);
    // 1000 samples at 1000 per second make a clip of exactly 1 s, the length from which the sound
    // timings below are worked out.
    Resources::Register<AudioClip>("test_beep", std::make_shared<AudioClip>(
                                                    "test_beep", 1000, std::vector<float>(1000, 0.3f)));
  }
  Feedback* MakeFeedback(const std::string& name = "fx") {
    GameObject* object = MakeObject(name);
    auto* feedback = object->AddComponent<Feedback>();
    world().Wake(object);
    return feedback;
  }
  std::vector<AudioVoice> Voices() { return world().GetSystem<AudioSystem>().Voices(); }
  // Steps until the feedback's clock has run `seconds` since `start`.
  void StepTo(double start, double seconds) {
    while (world().Now() < start + seconds - 1e-9) world().Step();
  }
};

TEST_F(FeedbackTest, PartsStartAfterTheirDelaysInOrderAndPlaysAreCounted) {
  std::vector<std::pair<std::string, double>> marks;
  Feedback* feedback = MakeFeedback();
  // Added out of time order on purpose: the marks must come out by delay, not in the order the
  // parts were added.
  feedback->AddPart<MarkPart>("late", marks)->SetDelay(0.5f);
  feedback->AddPart<MarkPart>("now", marks);
  feedback->AddPart<MarkPart>("soon", marks)->SetDelay(0.1f);
  feedback->AddPart<HapticPart>(0.8f, 0.1f)->SetDelay(0.2f);

  const double start = world().Now();
  feedback->Play();
  EXPECT_TRUE(feedback->IsPlaying());
  ASSERT_EQ(marks.size(), 1u) << "a part without delay starts inside Play";
  EXPECT_EQ(marks[0].first, "now");
  StepTo(start, 0.25);
  EXPECT_EQ(Haptics::PulseCount(), 1);
  StepTo(start, 0.6);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[1].first, "soon");
  // The tolerance is one 10 ms frame and a little rounding, since a delayed part can only start on
  // a frame.
  EXPECT_NEAR(marks[1].second - start, 0.1, 0.011);
  EXPECT_EQ(marks[2].first, "late");
  EXPECT_NEAR(marks[2].second - start, 0.5, 0.011);
  EXPECT_FALSE(feedback->IsPlaying());
  EXPECT_EQ(feedback->PlayCount(), 1);

  feedback->Play();
  feedback->Play();
  EXPECT_EQ(feedback->PlayCount(), 3);
  world().StepSeconds(0.6);
  // 3 marks come from the first play. The two quick plays add "now" twice, but the second cancels
  // what the first still had waiting, so "soon" and "late" are added once each: 7 in all.
  EXPECT_EQ(marks.size(), 3u + 1u + 1u + 2u)
      << "playing again starts over: each play runs the instant part, the delayed ones run once";
}

TEST_F(FeedbackTest, AScalePunchSwellsAndSettlesBackAtRest) {
  Feedback* feedback = MakeFeedback();
  GameObject* box = MakeObject("box");
  world().Wake(box);
  // A rest scale other than 1 shows that the punch multiplies: 2 × (1 + 0.25) = 2.5, where adding
  // would peak at 2.25.
  box->GetTransform()->SetLocalScale(Vector3(2.0f));
  feedback->AddPart<ScalePunchPart>(box->GetTransform(), Vector3(0.25f), 0.4f);

  feedback->Play();
  float largest = 0.0f, smallest = 10.0f;
  while (feedback->IsPlaying()) {
    world().Step();
    largest = std::max(largest, box->GetTransform()->GetLocalScale().x);
    smallest = std::min(smallest, box->GetTransform()->GetLocalScale().x);
  }
  EXPECT_NEAR(largest, 2.5f, 0.02f) << "peaks at rest × (1 + punch)";
  EXPECT_LT(smallest, 2.0f) << "dips below rest before settling";
  // Compared exactly, because the end of a punch must put back the rest scale itself and not a
  // value the easing came close to.
  EXPECT_EQ(box->GetTransform()->GetLocalScale(), Vector3(2.0f));
  // Now is compared directly, without a start time, so this counts on the world's clock having
  // begun at about zero.
  EXPECT_NEAR(world().Now(), 0.4 + 0.01, 0.015);
}

TEST_F(FeedbackTest, StopReplayAndDeactivationPutTheScaleBack) {
  Feedback* feedback = MakeFeedback();
  // A null target means the feedback's own transform.
  auto* punch = feedback->AddPart<ScalePunchPart>(nullptr, Vector3(0.5f), 1.0f);
  Transform* own = feedback->GetTransform();

  feedback->Play();
  world().StepSeconds(0.15);
  // Makes sure the punch is well under way; otherwise finding the scale at rest after Stop would
  // prove nothing.
  ASSERT_GT(own->GetLocalScale().x, 1.2f);
  feedback->Stop();
  EXPECT_FALSE(feedback->IsPlaying());
  EXPECT_EQ(own->GetLocalScale(), Vector3(1.0f)) << "Stop halts the punch and restores the scale";
  world().StepSeconds(0.2);
  EXPECT_EQ(own->GetLocalScale(), Vector3(1.0f)) << "and it stays halted";

  // Each replay cuts into a punch that has already passed 1.2. If Play took the current scale as
  // the rest scale, the second punch would build on 1.2 and pass 1.44, and so on, and the object
  // would stay enlarged.
  for (int i = 0; i < 5; ++i) {
    feedback->Play();
    world().StepSeconds(0.15);
  }
  world().StepSeconds(1.1);
  EXPECT_EQ(own->GetLocalScale(), Vector3(1.0f)) << "replaying mid-punch does not grow the rest scale";

  GameObject* other = MakeObject("other");
  world().Wake(other);
  feedback->Play();
  world().StepSeconds(0.15);
  punch->SetTarget(other->GetTransform());
  EXPECT_EQ(own->GetLocalScale(), Vector3(1.0f)) << "re-targeting lets go of the old target";

  // Null hands the punch back to the feedback's own transform, so that deactivating the object can
  // be seen to restore it.
  punch->SetTarget(nullptr);
  feedback->Play();
  world().StepSeconds(0.15);
  feedback->GetGameObject()->SetActive(false);
  EXPECT_EQ(own->GetLocalScale(), Vector3(1.0f));
  EXPECT_FALSE(feedback->IsPlaying());
}

TEST_F(FeedbackTest, OverlappingPunchesOnOneTargetShareItsRestScale) {
  GameObject* button = MakeObject("button");
  world().Wake(button);
  Feedback* highlight = MakeFeedback("highlight");
  highlight->AddPart<ScalePunchPart>(button->GetTransform(), Vector3(0.1f), 0.6f);
  highlight->SetLoop(true);
  Feedback* click = MakeFeedback("click");
  click->AddPart<ScalePunchPart>(button->GetTransform(), Vector3(0.3f), 0.2f);

  // Clicks from 0.14 s to 0.76 s; the highlight starts over at 0.6 s, at a click's swell.
  highlight->Play();
  // Clicks fall at 0.14, 0.28, 0.42 and 0.56 s and last 0.2 s each, so every one overlaps the
  // next. The highlight's restart at 0.6 s is 0.04 s into the last click.
  for (int i = 0; i < 4; ++i) {
    world().StepSeconds(0.14);
    click->Play();
  }
  world().StepSeconds(0.25);
  float largest = 0.0f;
  // Measuring starts at 0.81 s, after the last click ended at 0.76 s, so only the highlight moves
  // the scale. Its second run, from 0.6 to 1.2 s, would peak above 1.1 had it taken a swollen
  // scale as its rest.
  while (world().Now() < 1.25) {
    world().Step();
    largest = std::max(largest, button->GetTransform()->GetLocalScale().x);
  }
  EXPECT_LT(largest, 1.0f + 0.1f + 1e-3f)
      << "the highlight swells from the true rest scale, not from a click's swell";
  highlight->Stop();
  EXPECT_EQ(button->GetTransform()->GetLocalScale(), Vector3(1.0f));
}

TEST_F(FeedbackTest, ASoundPartPicksItsPitchInRangeAndTheRangeMovesAtRunTime) {
  Feedback* feedback = MakeFeedback();
  auto* sound = feedback->AddPart<SoundPart>("test_beep", 0.7f, 0.9f, 1.1f);
  ASSERT_EQ(feedback->GetPart<SoundPart>(), sound);
  // The index counts parts of the requested type, starting at 0; past the last one the result is
  // null.
  EXPECT_EQ(feedback->GetPart<SoundPart>(1), nullptr);

  std::vector<float> pitches;
  for (int i = 0; i < 20; ++i) {
    feedback->Play();
    const auto voices = Voices();
    ASSERT_FALSE(voices.empty());
    // The newest voice is at the back of the list, so this ties the pitch the part reports to the
    // one really playing.
    EXPECT_EQ(voices.back().pitch, sound->GetLastPitch());
    EXPECT_NEAR(voices.back().gain, 0.7f, 1e-6f);
    pitches.push_back(sound->GetLastPitch());
    world().Step();
  }
  for (float p : pitches) {
    EXPECT_GE(p, 0.9f);
    EXPECT_LE(p, 1.1f);
  }
  // The range is 0.2 wide, so 20 random picks that all lie within 0.05 of each other would mean
  // the pitch is not being varied.
  EXPECT_GT(*std::max_element(pitches.begin(), pitches.end()) - *std::min_element(pitches.begin(), pitches.end()), 0.05f);

  // The spawn sound climbs by steps within one stroke.
  for (float step : {0.5f, 0.625f, 0.75f}) {
    // Equal bounds leave nothing to chance, so the caller decides the exact pitch of the next
    // play.
    sound->SetPitchRange(step, step);
    feedback->Play();
    EXPECT_FLOAT_EQ(Voices().back().pitch, step);
  }
  // Bounds given the wrong way round are swapped.
  sound->SetPitchRange(2.0f, 1.5f);
  EXPECT_FLOAT_EQ(sound->GetMinPitch(), 1.5f);
  EXPECT_FLOAT_EQ(sound->GetMaxPitch(), 2.0f);
}

TEST_F(FeedbackTest, AFeedbackPlaysAsLongAsItsSoundAtItsPitch) {
  Feedback* feedback = MakeFeedback();
  // At pitch 2 the 1 s clip lasts 0.5 s: still playing at 0.45 s, over at 0.55 s.
  feedback->AddPart<SoundPart>("test_beep", 1.0f, 2.0f, 2.0f);
  feedback->Play();
  world().StepSeconds(0.45);
  EXPECT_TRUE(feedback->IsPlaying());
  world().StepSeconds(0.1);
  EXPECT_FALSE(feedback->IsPlaying());
  EXPECT_TRUE(Voices().empty());

  feedback->Play();
  feedback->Stop();
  EXPECT_TRUE(Voices().empty()) << "Stop silences the sound too";
}

TEST_F(FeedbackTest, MasterMuteSilencesFeedbackSoundsAndHapticsOffStopsPulses) {
  Feedback* feedback = MakeFeedback();
  feedback->AddPart<SoundPart>("test_beep");
  feedback->AddPart<HapticPart>();

  SoundManager::SetMasterMuted(true);
  Haptics::SetEnabled(false);
  feedback->Play();
  // Muting keeps the voice from being created at all; it is not merely played at zero gain.
  EXPECT_TRUE(Voices().empty());
  EXPECT_EQ(Haptics::PulseCount(), 0);
  EXPECT_EQ(feedback->PlayCount(), 1) << "the rest of the feedback still plays";

  SoundManager::SetMasterMuted(false);
  Haptics::SetEnabled(true);
  feedback->Play();
  EXPECT_EQ(Voices().size(), 1u);
  EXPECT_EQ(Haptics::PulseCount(), 1);
}

TEST_F(FeedbackTest, AnUnknownClipIsReportedOnceAndStaysSilent) {
  Feedback* feedback = MakeFeedback();
  feedback->AddPart<SoundPart>("no_such_clip");
  LogCapture log;
  feedback->Play();
  feedback->Play();
  world().Step();
  // Two plays, one report: a sound that is triggered often must not flood the log. With no clip to
  // wait for, the feedback also ends by itself.
  EXPECT_EQ(log.Count("no_such_clip"), 1);
  EXPECT_TRUE(Voices().empty());
  EXPECT_FALSE(feedback->IsPlaying());
}

TEST_F(FeedbackTest, SetActivePartSwitchesObjectsAtItsTime) {
  GameObject* badge = MakeObject("badge");
  GameObject* hint = MakeObject("hint");
  world().Wake(badge);
  world().Wake(hint);
  // Both objects begin in the state opposite to the one the part sets, so each switch can be seen.
  badge->SetActive(false);
  Feedback* feedback = MakeFeedback();
  feedback->AddPart<SetActivePart>()->Activate(badge).Deactivate(hint);
  feedback->GetPart<SetActivePart>()->SetDelay(0.2f);

  feedback->Play();
  world().StepSeconds(0.1);
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_TRUE(hint->ActiveSelf());
  world().StepSeconds(0.15);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_FALSE(hint->ActiveSelf());

  // The part still lists the badge, so its run at 0.2 s of the next play meets an object that is
  // gone.
  Destroy(badge);
  world().Step();
  feedback->Play();  // a destroyed object is skipped
  world().StepSeconds(0.25);
  EXPECT_FALSE(feedback->IsPlaying());
}

TEST_F(FeedbackTest, PlayWaitsForABuildingObjectAndIgnoresAnInactiveOne) {
  // Built without MakeFeedback because that would wake the object, and this test needs Play to be
  // called before then.
  GameObject* object = MakeObject("building");
  auto* feedback = object->AddComponent<Feedback>();
  feedback->AddPart<HapticPart>();
  feedback->Play();
  EXPECT_EQ(Haptics::PulseCount(), 0);
  world().Step();
  EXPECT_EQ(Haptics::PulseCount(), 1) << "played once the object woke";

  object->SetActive(false);
  feedback->Play();
  // Waking up and being switched on differ: a play requested while inactive is dropped, not kept
  // for later, and is not counted.
  object->SetActive(true);
  EXPECT_EQ(Haptics::PulseCount(), 1);
  EXPECT_EQ(feedback->PlayCount(), 1);
}

TEST_F(FeedbackTest, ALoopPlaysAgainUntilStopped) {
  Feedback* feedback = MakeFeedback();
  feedback->AddPart<HapticPart>();
  feedback->AddPart<ScalePunchPart>(nullptr, Vector3(0.1f), 0.2f);
  feedback->SetLoop(true);
  feedback->Play();
  world().StepSeconds(0.65);
  // The 0.2 s punch sets the length of a round, so pulses come at 0, 0.2, 0.4 and 0.6 s: 4 within
  // 0.65 s.
  EXPECT_EQ(Haptics::PulseCount(), 4);
  EXPECT_TRUE(feedback->IsPlaying());
  feedback->Stop();
  world().StepSeconds(0.5);
  EXPECT_EQ(Haptics::PulseCount(), 4);
  EXPECT_EQ(feedback->GetTransform()->GetLocalScale(), Vector3(1.0f));

  Feedback* instant = MakeFeedback("instant");
  instant->AddPart<HapticPart>();
  // With only an instant part, a round would end the moment it began and the loop would restart
  // without time passing. Such a loop is reported in the log and not kept running.
  instant->SetLoop(true);
  LogCapture log;
  instant->Play();
  EXPECT_TRUE(log.Contains("takes no time"));
  EXPECT_FALSE(instant->IsPlaying());
}

}  // namespace
