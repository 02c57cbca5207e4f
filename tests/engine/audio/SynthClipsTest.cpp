/*
 * Checks the synthesised sounds by measuring their samples: peak and RMS for loudness, zero
 * crossings for pitch, and the size of steps between samples for clicks. The built-in clips are
 * fetched by name through Resources, whose registry is shared by the whole process, so a test that
 * replaces an entry has to put it back. ToneGenerator is tested on its own by adding tones and
 * then rendering them, and AudioClip by the sample values it ends up storing.
 */
#include "engine/audio/SynthClips.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/resources/Resources.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

// The range must not be empty, as the sum is divided by its length. Summing in double keeps small
// squares from being lost over a long clip.
float Rms(const float* first, const float* last) {
  double sum = 0.0;
  for (const float* s = first; s != last; ++s) sum += static_cast<double>(*s) * *s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(last - first)));
}

// A tone crosses zero twice per cycle, so 440 Hz for one second gives about 880. Zero counts as
// positive, which means that a silent stretch adds no crossings.
int ZeroCrossings(const AudioClip& clip) {
  int crossings = 0;
  const auto& s = clip.Samples();
  for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
  return crossings;
}

TEST(SynthClips, EveryBuiltInSoundLoadsByNameAudibleWithoutClippingOrClicks) {
  ASSERT_EQ(SynthClips::Names().size(), 7u);
  for (const std::string& name : SynthClips::Names()) {
    SCOPED_TRACE(name);
    const auto clip = Resources::Load<AudioClip>(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetName(), name);
    EXPECT_GT(clip->GetLength(), 0.02f);
    EXPECT_LT(clip->GetLength(), name == "music_loop" ? 30.0f : 1.5f);
    EXPECT_GT(Peak(*clip), 0.05f) << "audible";
    EXPECT_LE(Peak(*clip), 0.9f + 1e-6f) << "headroom left for the mix";
    const auto& s = clip->Samples();
    // A loop may end at any level as long as its first sample continues from there. The other
    // sounds stop after their last sample and have to reach near silence.
    if (name == "music_loop") {
      EXPECT_LT(std::fabs(s.front() - s.back()), 0.05f) << "the loop has no seam";
    } else {
      EXPECT_LT(std::fabs(s.back()), 0.01f) << "ends without a click";
    }
    EXPECT_EQ(Resources::Load<AudioClip>(name), clip) << "synthesised once, then cached";
  }
  EXPECT_EQ(SynthClips::Make("bgm"), nullptr) << "the game maps its own names onto these";
}

TEST(SynthClips, TheMusicLoopIsEightWholeBarsAtAModestEvenLevelAndLoopsWithoutASeam) {
  const auto music = Resources::Load<AudioClip>("music_loop");
  ASSERT_NE(music, nullptr);
  const auto& s = music->Samples();
  const int rate = music->GetFrequency();
  // Eight bars of four beats are 32 beats, and 32 × 60 / 96 = 20 seconds.
  EXPECT_EQ(music->GetSampleCount(), 20 * rate) << "eight bars of four beats at 96 a minute";

  EXPECT_LE(Peak(*music), 0.5f) << "at least 6 dB under full scale, under the feedback sounds";
  const float rms = Rms(s.data(), s.data() + s.size());
  EXPECT_GT(rms, 0.03f);
  EXPECT_LT(rms, 0.1f);
  double sum = 0.0;
  for (float sample : s) sum += sample;
  EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 1e-3) << "no offset to thump when it starts or stops";
  // No half second drops out or stands out.
  for (std::size_t at = 0; at + rate / 2 <= s.size(); at += rate / 2) {
    SCOPED_TRACE(static_cast<float>(at) / static_cast<float>(rate));
    // The 20 s loop is cut into 40 windows of half a second, each held between a quarter and twice
    // the RMS of the whole.
    const float part = Rms(s.data() + at, s.data() + at + rate / 2);
    EXPECT_GT(part, rms * 0.25f);
    EXPECT_LT(part, rms * 2.0f);
  }
  // Going from the last sample back to the first is no bigger a step than the tune takes
  // anywhere inside it, so the loop does not click.
  std::vector<float> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
  // The limit is the 99th percentile and not the largest step, so a few sharp note attacks cannot
  // loosen it. Only that one rank is read, so nth_element does the job without a full sort.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  EXPECT_LE(std::fabs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
}

TEST(SynthClips, AClipTheGameRegisteredUnderABuiltInNameIsKept) {
  const auto synthesised = Resources::Load<AudioClip>("chime");
  auto own = std::make_shared<AudioClip>("chime", 8000, std::vector<float>(800, 0.1f));
  Resources::Register<AudioClip>("chime", own);
  // Registering the built-in sounds again must not overwrite a name that is already taken.
  SynthClips::Register();
  EXPECT_EQ(Resources::Load<AudioClip>("chime"), own);
  Resources::Register<AudioClip>("chime", synthesised);  // the registry lives for the process
}

TEST(ToneGenerator, RendersTheRequestedPitchSweepAndLength) {
  ToneGenerator steady(8000);
  steady.Add({.duration = 1.0f, .frequency = 440.0f});
  const auto a4 = steady.Render("a4");
  EXPECT_FLOAT_EQ(a4->GetLength(), 1.0f);
  EXPECT_NEAR(ZeroCrossings(*a4), 880, 4);

  ToneGenerator sweep(8000);
  sweep.Add({.duration = 1.0f, .frequency = 200.0f, .endFrequency = 800.0f});
  // The requested length of 2 s is longer than the 1 s sweep. The rest is silence, so every
  // crossing counted comes from the first second.
  const auto rising = sweep.Render("rising", 2.0f);
  EXPECT_FLOAT_EQ(rising->GetLength(), 2.0f);
  // An exponential sweep from 200 to 800 Hz averages 600 / ln 4 ≈ 433 cycles in its second.
  EXPECT_NEAR(ZeroCrossings(*rising), 2 * 433, 10);
}

TEST(ToneGenerator, RepeatedAndDifferentNotesMixAsIfEachWereRenderedAlone) {
  // The copies repeat this note at another start, another pitch and another volume. Some overlap,
  // such as 0.1 to 0.4 s with 0.2 to 0.5 s, and all end before the 1 s render does, so nothing is
  // cut off.
  const Tone note{.start = 0.1f, .duration = 0.3f, .frequency = 440.0f, .volume = 0.2f, .decay = 5.0f};
  Tone again = note;
  again.start = 0.55f;
  Tone higher = note;
  higher.start = 0.2f;
  higher.frequency = 660.0f;
  Tone softer = again;
  softer.start = 0.6f;
  softer.volume = 0.1f;
  const Tone tones[] = {note, again, higher, softer};

  ToneGenerator together(8000);
  for (const Tone& tone : tones) together.Add(tone);
  const auto mixed = together.Render("mixed", 1.0f);
  // The reference is the plain sum of the tones, each rendered by a generator of its own. Anything
  // the shared generator reuses between similar notes must not change the result.
  std::vector<float> expected(8000, 0.0f);
  for (const Tone& tone : tones) {
    ToneGenerator alone(8000);
    alone.Add(tone);
    const auto clip = alone.Render("alone", 1.0f);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += clip->Samples()[i];
  }
  ASSERT_EQ(mixed->Samples().size(), expected.size());
  float worst = 0.0f;
  for (std::size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::fabs(mixed->Samples()[i] - expected[i]));
  EXPECT_LT(worst, 1e-6f);
  // Rules out a match between two silent clips, and lies above the 0.2 volume of a single note.
  EXPECT_GT(Peak(*mixed), 0.2f);
}

TEST(ToneGenerator, WrappedTailsContinueAtTheStartAndBadTonesAreSkipped) {
  ToneGenerator synth(8000);
  // The tone runs from 0.9 to 1.4 s, so 0.4 s of it, or 3200 samples, lies past the end of a 1 s
  // render. The first 3000 samples checked below fall within that tail when it is wrapped, and are
  // silent when it is cut.
  synth.Add({.start = 0.9f, .duration = 0.5f, .frequency = 300.0f, .volume = 0.5f});
  {
    LogCapture log;
    synth.Add({.duration = -1.0f});
    synth.Add({.duration = 0.5f, .frequency = 0.0f});
    EXPECT_EQ(log.Count("skipped"), 2);
  }
  const auto wrapped = synth.Render("wrapped", 1.0f, true);
  const auto cut = synth.Render("cut", 1.0f, false);
  EXPECT_GT(Peak(*wrapped), 0.3f);
  float startOfCut = 0.0f;
  for (int i = 0; i < 3000; ++i) startOfCut = std::max(startOfCut, std::fabs(cut->Samples()[i]));
  EXPECT_EQ(startOfCut, 0.0f);
  float startOfWrapped = 0.0f;
  for (int i = 0; i < 3000; ++i) startOfWrapped = std::max(startOfWrapped, std::fabs(wrapped->Samples()[i]));
  EXPECT_GT(startOfWrapped, 0.1f);
}

TEST(AudioClip, Pcm16IsScaledAndBadSamplesAreTamed) {
  // Samples are divided by 32768, so 16384 becomes 0.5 and -32768 exactly -1. At 4 Hz, 0.125 s is
  // sample position 0.5, midway between 0 and 0.5.
  const auto clip = AudioClip::FromPcm16("pcm", 4, {0, 16384, -32768, 32767});
  EXPECT_FLOAT_EQ(clip->GetLength(), 1.0f);
  EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->Samples()[2], -1.0f);
  EXPECT_FLOAT_EQ(clip->SampleAt(0.125), 0.25f) << "halfway between the first two samples";
  // NaN becomes 0 and 3 is clamped to 1, so a bad sample cannot spoil a whole mix.
  AudioClip odd("odd", 2, {NAN, 3.0f});
  EXPECT_EQ(odd.Samples()[0], 0.0f);
  EXPECT_EQ(odd.Samples()[1], 1.0f);
}

}  // namespace
