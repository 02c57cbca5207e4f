/*
 * Plays clips through AudioSource, AudioMixer, AudioListener and AudioSystem in a stepped world,
 * and judges the result by the voice list and the source's own state, not by audible output. A
 * test usually gets an awake source from MakeSource, starts it, steps the clock and reads Voices()
 * again. The mixer's faders and trims and the listener's pause are set through static calls rather
 * than on a source, so a test that changes them affects every voice they apply to. The last test
 * swaps in a device that records what it is handed.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTest.h"

using namespace engine;
using testing_support::AudioTest;
using testing_support::ClipOfLength;

namespace {

// A clip should last clipSeconds / pitch, so 1 s at pitch 2 ends at 0.5 s. The stepped times of
// the rows that test an end lie 0.05 or 0.1 s to either side of it, which keeps the length of one
// step from deciding the result.
struct LengthCase {
  const char* name;
  float clipSeconds, pitch;
  bool loop;
  float timeScale;
  double stepped;
  bool expectPlaying;
};

class AudioSourcePlayback : public AudioTest {};

TEST_F(AudioSourcePlayback, PlaysForTheClipLengthDividedByThePitch) {
  const LengthCase cases[] = {
      {"1s at pitch 1, before the end", 1.0f, 1.0f, false, 1.0f, 0.95, true},
      {"1s at pitch 1, after the end", 1.0f, 1.0f, false, 1.0f, 1.05, false},
      {"1s at pitch 2, before 0.5s", 1.0f, 2.0f, false, 1.0f, 0.45, true},
      {"1s at pitch 2, after 0.5s", 1.0f, 2.0f, false, 1.0f, 0.55, false},
      {"1s at pitch 0.5, before 2s", 1.0f, 0.5f, false, 1.0f, 1.9, true},
      {"1s at pitch 0.5, after 2s", 1.0f, 0.5f, false, 1.0f, 2.1, false},
      {"a loop keeps playing", 1.0f, 1.0f, true, 1.0f, 3.5, true},
      {"a stopped game clock does not hold sound", 1.0f, 1.0f, false, 0.0f, 1.05, false},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource* source = MakeSource(ClipOfLength(c.clipSeconds));
    source->SetPitch(c.pitch);
    source->SetLoop(c.loop);
    source->Play();
    world().SetTimeScale(c.timeScale);
    // The deadline is on the unscaled clock because one row sets the time scale to 0, where a
    // scaled clock would never reach it. The 1e-9 slack in the loop below absorbs rounding, so a
    // sum that lands a hair short of the end does not cost an extra step.
    const double end = world().UnscaledNow() + c.stepped;
    while (world().UnscaledNow() < end - 1e-9) world().Step();
    EXPECT_EQ(source->IsPlaying(), c.expectPlaying);
    // The rows share one world, so the normal time scale comes back before the next one starts.
    world().SetTimeScale(1.0);
    Destroy(source->GetGameObject());
    world().Step();
  }
}

TEST_F(AudioSourcePlayback, ALoopWrapsItsTimeAndSetTimeJumps) {
  AudioSource* source = MakeSource(ClipOfLength(1.0f));
  source->SetLoop(true);
  source->Play();
  world().StepSeconds(2.5);
  // 2.5 s into a looping 1 s clip is two full passes and a half, hence 0.5. The tolerance covers
  // time advancing in whole steps.
  EXPECT_NEAR(source->GetTime(), 0.5f, 0.02f);
  // The id is taken before the jump, because a mixer carries on from its own cursor while a voice
  // keeps its id. Only a new id makes it start from the new position.
  const auto idBefore = Voices().at(0).id;
  source->SetTime(0.9f);
  EXPECT_FLOAT_EQ(source->GetTime(), 0.9f);
  EXPECT_NE(Voices().at(0).id, idBefore) << "a device must learn that the clip jumped";
}

TEST_F(AudioSourcePlayback, OneShotsOverlapTheMainClipAndStopEndsThemAll) {
  AudioSource* source = MakeSource(ClipOfLength(1.0f));
  source->Play();
  source->PlayOneShot(ClipOfLength(0.2f), 0.5f);
  source->PlayOneShot(ClipOfLength(0.2f));
  // The main clip comes first in the list and the one-shots follow in the order they were started,
  // so index 1 below is the one played at half volume.
  ASSERT_EQ(Voices().size(), 3u);
  EXPECT_FLOAT_EQ(Voices()[1].gain, 0.5f);
  world().StepSeconds(0.3);
  EXPECT_EQ(Voices().size(), 1u) << "the one-shots ended, the main clip plays on";
  // The earlier one-shots lasted 0.2 s and are gone after 0.3 s. A fresh one is started so that
  // Stop has both a main clip and a one-shot to end.
  source->PlayOneShot(ClipOfLength(0.2f));
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourcePlayback, PlayOnASourceStillBeingBuiltStartsWhenItWakes) {
  GameObject* object = MakeObject("bgm");
  auto* source = object->AddComponent<AudioSource>();
  // With playOnAwake off, the Play call made before waking is the only thing that can start the
  // clip.
  source->SetPlayOnAwake(false);
  source->SetClip(ClipOfLength(1.0f));
  source->SetLoop(true);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // This step wakes the object, and the Play that was held back takes effect.
  world().Step();
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourcePlayback, DisablingStopsAndPlayOnAwakePlaysOnEveryEnable) {
  GameObject* object = MakeObject("speaker");
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(ClipOfLength(1.0f));
  world().Wake(object);
  EXPECT_TRUE(source->IsPlaying()) << "playOnAwake is on by default";
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Voices().empty());
  // Switched off so that the explicit Play below is the only request made while the object is
  // inactive. It is refused with a log message, and is not remembered.
  source->SetPlayOnAwake(false);
  {
    LogCapture log;
    source->Play();
    EXPECT_TRUE(log.Contains("cannot play"));
  }
  EXPECT_FALSE(source->IsPlaying());
  // Enabling the object again must start the clip without another Play, which shows that
  // playOnAwake acts on later enables and not just on the first.
  source->SetPlayOnAwake(true);
  object->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourcePlayback, ANullOrEmptyClipPlaysSilence) {
  AudioSource* source = MakeSource(nullptr);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // Zero seconds gives a clip object with no samples, a different path from the null clip above.
  // Neither may leave a voice behind, and nor may a null one-shot.
  source->SetClip(ClipOfLength(0.0f));
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Voices().empty());
}

struct GainCase {
  const char* name;
  const char* group;
  const char* parameter;
  float decibels, volume, expectedGain;
};

TEST_F(AudioSourcePlayback, MixerDecibelsScaleTheEffectiveGain) {
  const GainCase cases[] = {
      {"0 dB leaves the volume", "Music", "MusicVolume", 0.0f, 0.8f, 0.8f},
      {"-6 dB halves", "Music", "MusicVolume", -6.0206f, 0.8f, 0.4f},
      {"-80 dB silences", "Sound", "SoundVolume", -80.0f, 1.0f, 0.0f},
      {"+20 dB is ten times", "Sound", "SoundVolume", 20.0f, 0.5f, 5.0f},
      {"master applies to its children", "Sound", "MasterVolume", -20.0f, 1.0f, 0.1f},
      {"another group is untouched", "Sound", "MusicVolume", -80.0f, 1.0f, 1.0f},
      {"no group goes to master only", "", "SoundVolume", -80.0f, 1.0f, 1.0f},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Faders keep their value from row to row. Without this reset the -20 dB on MasterVolume would
    // scale the rows after it by 0.1.
    for (const char* parameter : {"MasterVolume", "MusicVolume", "SoundVolume"}) AudioMixer::SetFloat(parameter, 0.0f);
    AudioSource* source = MakeSource(ClipOfLength(1.0f), c.group);
    source->SetVolume(c.volume);
    ASSERT_TRUE(AudioMixer::SetFloat(c.parameter, c.decibels));
    source->Play();
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_NEAR(Voices()[0].gain, c.expectedGain, 1e-4f);
    EXPECT_NEAR(source->EffectiveGain(), c.expectedGain, 1e-4f);
    // The next row asserts exactly one voice, so this source has to be destroyed and the world
    // stepped before that row begins.
    Destroy(source->GetGameObject());
    world().Step();
  }
}

TEST_F(AudioSourcePlayback, MixerParametersAreClampedAndUnknownOnesRefused) {
  // A starting value outside the fader range of -80 to 20 dB shows that GetFloat really wrote its
  // result.
  float value = 123.0f;
  EXPECT_TRUE(AudioMixer::SetFloat("MusicVolume", -200.0f));
  EXPECT_TRUE(AudioMixer::GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, -80.0f);
  EXPECT_TRUE(AudioMixer::SetFloat("SoundVolume", 35.0f));
  EXPECT_TRUE(AudioMixer::GetFloat("SoundVolume", value));
  EXPECT_FLOAT_EQ(value, 20.0f);
  LogCapture log;
  EXPECT_FALSE(AudioMixer::SetFloat("VoiceVolume", 0.0f));
  EXPECT_TRUE(log.Contains("VoiceVolume"));
  // A failed read must leave the caller's variable alone, so the 7 has to survive.
  value = 7.0f;
  EXPECT_FALSE(AudioMixer::GetFloat("VoiceVolume", value));
  EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(AudioSourcePlayback, ATrimMovesAGroupsNominalLevelWithoutTouchingItsFaderOrOtherGroups) {
  // The trim adds to the fader in decibels: -20 + 20 = 0 dB, a gain of 1. Sources in "Music" or in
  // no group must not notice it.
  ASSERT_TRUE(AudioMixer::SetGroupTrim("Sound", -20.0f));
  AudioSource* effect = MakeSource(ClipOfLength(1.0f), "Sound");
  AudioSource* tune = MakeSource(ClipOfLength(1.0f), "Music");
  AudioSource* plain = MakeSource(ClipOfLength(1.0f));
  AudioMixer::SetFloat("SoundVolume", 20.0f);
  EXPECT_NEAR(effect->EffectiveGain(), 1.0f, 1e-4f) << "+20 dB on a -20 dB trim is full level";
  EXPECT_NEAR(tune->EffectiveGain(), 1.0f, 1e-4f);
  EXPECT_NEAR(plain->EffectiveGain(), 1.0f, 1e-4f);
  float fader = 0.0f;
  ASSERT_TRUE(AudioMixer::GetFloat("SoundVolume", fader));
  EXPECT_FLOAT_EQ(fader, 20.0f) << "the fader reads what was set";
  AudioMixer::SetFloat("SoundVolume", -80.0f);
  // Compared exactly, because the decibel formula alone would give a tiny gain above zero. The
  // bottom of the fader has to mean silence.
  EXPECT_EQ(effect->EffectiveGain(), 0.0f) << "-80 dB still silences";

  LogCapture log;
  EXPECT_FALSE(AudioMixer::SetGroupTrim("Voices", -6.0f));
  EXPECT_TRUE(log.Contains("Voices"));
}

TEST_F(AudioSourcePlayback, MuteSilencesWhileTimeRunsOn) {
  AudioSource* source = MakeSource(ClipOfLength(1.0f));
  source->SetMute(true);
  source->Play();
  ASSERT_EQ(Voices().size(), 1u);
  // A muted voice stays in the list at gain 0 instead of being left out, so its clip still runs
  // down and ends after 1 s.
  EXPECT_EQ(Voices()[0].gain, 0.0f);
  world().StepSeconds(1.05);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourcePlayback, PauseHoldsTheSourceAndListenerPauseHoldsEverything) {
  AudioSource* source = MakeSource(ClipOfLength(1.0f));
  source->Play();
  world().StepSeconds(0.5);
  source->Pause();
  world().StepSeconds(1.0);
  EXPECT_FALSE(source->IsPlaying());
  // The second spent paused is not counted, so the clip is still at the half second it had
  // reached.
  EXPECT_NEAR(source->GetTime(), 0.5f, 0.02f);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());

  AudioListener::SetPause(true);
  world().StepSeconds(1.0);
  EXPECT_TRUE(source->IsPlaying()) << "a listener pause leaves sources playing";
  EXPECT_NEAR(source->GetTime(), 0.5f, 0.02f);
  ASSERT_EQ(Voices().size(), 1u);
  // Unlike Pause on the source, a listener pause leaves IsPlaying true, while the voice is flagged
  // as paused and has its gain forced to 0.
  EXPECT_TRUE(Voices()[0].paused);
  EXPECT_EQ(Voices()[0].gain, 0.0f);
  AudioListener::SetPause(false);
  // Half a second of the clip is left, because neither pause used any of it up. 0.55 s is enough
  // to finish it.
  world().StepSeconds(0.55);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourcePlayback, ClipsPlayedAloneEndAfterTheirLengthAtTheirPitch) {
  auto& system = world().GetSystem<AudioSystem>();
  AudioMixer::SetFloat("SoundVolume", -6.0206f);
  // This voice belongs to no AudioSource, so the returned id is the only handle on it. Its gain is
  // 0.8 × 0.5 = 0.4, and at pitch 2 the 1 s clip lasts 0.5 s, between the two checks at 0.45 and
  // 0.55 s.
  const auto id = system.PlayClip(ClipOfLength(1.0f), 0.8f, 2.0f, "Sound");
  ASSERT_NE(id, 0u);
  ASSERT_EQ(Voices().size(), 1u);
  EXPECT_EQ(Voices()[0].source, nullptr);
  EXPECT_NEAR(Voices()[0].gain, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(Voices()[0].pitch, 2.0f);
  world().StepSeconds(0.45);
  EXPECT_TRUE(system.IsClipPlaying(id));
  world().StepSeconds(0.1);
  EXPECT_FALSE(system.IsClipPlaying(id));
  // An id of 0 means that nothing was started.
  EXPECT_EQ(system.PlayClip(nullptr, 1.0f, 1.0f), 0u);
  EXPECT_EQ(system.PlayClip(ClipOfLength(1.0f), 1.0f, 0.0f), 0u) << "at pitch 0 it would never end";
}

// Notes the size of each submitted list. The vector belongs to the test, which can read it after
// the device itself has been handed to AudioSystem.
class RecordingDevice : public AudioDevice {
 public:
  explicit RecordingDevice(std::vector<std::size_t>& counts) : counts_(counts) {}
  void Submit(const std::vector<AudioVoice>& voices) override { counts_.push_back(voices.size()); }

 private:
  std::vector<std::size_t>& counts_;
};

TEST_F(AudioSourcePlayback, ADeviceGetsTheVoicesOncePerFrame) {
  std::vector<std::size_t> counts;
  world().GetSystem<AudioSystem>().SetDevice(std::make_unique<RecordingDevice>(counts));
  AudioSource* source = MakeSource(ClipOfLength(0.05f));
  source->Play();
  world().Steps(5);
  // Five steps give five entries, so there is one submission per frame, and the zeros show that an
  // empty list is submitted too. A device needs that to learn that a voice has ended.
  EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 0, 0, 0}));
}

}  // namespace
