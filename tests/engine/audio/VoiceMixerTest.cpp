/*
 * Feeds hand-made voice lists to VoiceMixer and inspects the stereo samples it produces. SetVoices
 * replaces the whole list, as a new game frame does, and Mix then renders some frames. The mixer
 * matches voices by id between lists: a known id keeps its cursor, and one that is missing fades
 * out. The clips have a constant level, so a change in the output comes from gain, fading,
 * limiting or the end of a clip.
 */
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 1000;

std::shared_ptr<const AudioClip> Constant(float seconds, float level) {
  return std::make_shared<AudioClip>("c", kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate), level));
}

AudioVoice Voice(std::uint64_t id, std::shared_ptr<const AudioClip> clip, float gain, float pitch = 1.0f) {
  AudioVoice voice;
  voice.id = id;
  voice.clip = std::move(clip);
  voice.gain = gain;
  voice.pitch = pitch;
  return voice;
}

// The output is interleaved stereo, so out[2 * n] is the left sample of frame n.
std::vector<float> Mix(VoiceMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(VoiceMixer, SumsVoicesAtTheirGainIntoEveryChannel) {
  VoiceMixer mixer(kRate, 2);
  mixer.SetVoices({Voice(1, Constant(1.0f, 0.5f), 0.5f), Voice(2, Constant(1.0f, 0.2f), 1.0f)});
  const auto out = Mix(mixer, 10);
  // 0.5 × 0.5 + 0.2 × 1 = 0.45, read from both channels of frame 4.
  EXPECT_NEAR(out[8], 0.45f, 1e-5f);
  EXPECT_NEAR(out[9], 0.45f, 1e-5f);
}

TEST(VoiceMixer, PitchConsumesTheClipFasterAndTheCursorCarriesAcrossFrames) {
  VoiceMixer mixer(kRate, 2);
  const auto clip = Constant(0.1f, 0.5f);
  mixer.SetVoices({Voice(1, clip, 1.0f, 2.0f)});
  auto out = Mix(mixer, 30);
  EXPECT_GT(out[2 * 29], 0.4f) << "30 frames at pitch 2 are 60 ms of a 100 ms clip";
  mixer.SetVoices({Voice(1, clip, 1.0f, 2.0f)});  // the next game frame lists it again
  // 40 ms of the clip are left, which at pitch 2 is 20 frames: frame 15 still sounds and frame 25
  // does not.
  out = Mix(mixer, 30);
  EXPECT_GT(out[2 * 15], 0.4f);
  EXPECT_EQ(out[2 * 25], 0.0f) << "ended after 100 ms, not restarted by the new list";
}

TEST(VoiceMixer, AStoppedVoiceFadesOutInsteadOfClicking) {
  // At 10 frames per millisecond the short fade spans enough frames to be seen falling.
  VoiceMixer mixer(kRate * 10, 2);
  mixer.SetVoices({Voice(1, Constant(1.0f, 0.5f), 1.0f)});
  Mix(mixer, 100);
  mixer.SetVoices({});
  const auto out = Mix(mixer, 100);
  EXPECT_GT(out[0], 0.45f);
  EXPECT_LT(out[2 * 25], out[0]);
  EXPECT_EQ(out[2 * 80], 0.0f);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(VoiceMixer, LoudSumsAreLimitedAndPausedVoicesHoldTheirPlace) {
  VoiceMixer mixer(kRate, 2);
  AudioVoice boosted = Voice(1, Constant(1.0f, 0.5f), 10.0f);  // +20 dB
  mixer.SetVoices({boosted});
  auto out = Mix(mixer, 10);
  EXPECT_GT(out[0], 0.9f);
  EXPECT_LE(out[0], 1.0f);

  AudioVoice loop = Voice(2, Constant(0.05f, 0.3f), 1.0f);
  loop.loop = true;
  loop.paused = true;
  mixer.SetVoices({loop});
  out = Mix(mixer, 200);
  // Read at the last frame, by which time the fade of the dropped boosted voice is over.
  EXPECT_EQ(out[2 * 199], 0.0f);
  loop.paused = false;
  mixer.SetVoices({loop});
  out = Mix(mixer, 200);
  EXPECT_NEAR(out[2 * 199], 0.3f, 1e-5f) << "a loop keeps sounding past its length";
}

TEST(VoiceMixer, ALoopRunsFromItsLastSampleStraightIntoItsFirst) {
  // Three device frames per clip sample, so some fall between the clip's last sample and its first.
  VoiceMixer mixer(kRate * 3, 2);
  // Ten samples last 30 device frames, so the 300 frames examined below cross the seam about ten
  // times.
  AudioVoice loop = Voice(1, Constant(0.01f, 0.3f), 1.0f);
  loop.loop = true;
  mixer.SetVoices({loop});
  Mix(mixer, 150);  // past the fade-in
  const auto out = Mix(mixer, 300);
  EXPECT_NEAR(*std::min_element(out.begin(), out.end()), 0.3f, 1e-5f) << "it dipped towards silence at the seam";
}

}  // namespace
