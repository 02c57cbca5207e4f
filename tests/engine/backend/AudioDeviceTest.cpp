// The SDL audio device mixes the engine's voices for real: SDL's disk driver writes what the
// device plays into a file, which the test reads back.
#include "engine/audio/SynthClips.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Reads the raw dump as native floats. Bytes at the end that do not fill a whole float are
// dropped.
std::vector<float> ReadSamples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(SdlAudioDevice, PlaysTheSubmittedVoicesAndFallsSilentWhenTheyStop) {
  // The process id keeps test runs at the same time from writing to one file.
  const auto file = std::filesystem::temp_directory_path() / ("bento-audio-" + std::to_string(getpid()) + ".raw");
  // SDL looks at these variables when the audio is opened, so they have to be set before Open.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::string reason;
  auto device = sdl::SdlAudioDevice::Open(reason);
  unsetenv("SDL_AUDIODRIVER");
  if (!device) GTEST_SKIP() << "SDL's disk audio driver is not available: " << reason;

  AudioVoice voice;
  voice.id = 1;
  voice.clip = SynthClips::Make("coin");
  ASSERT_TRUE(voice.clip);
  device->Submit({voice});
  // A real wait, because the device plays in real time and not on the world's clock.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  device->Submit({});
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  // Closes the device before the file is read, so that nothing is still being written to it.
  device.reset();

  const std::vector<float> samples = ReadSamples(file);
  std::filesystem::remove(file);
  // Also guarantees that the range of the last 4096 samples below lies inside the vector.
  ASSERT_GT(samples.size(), 4096u);
  const size_t half = samples.size() / 2;
  EXPECT_GT(Peak({samples.begin(), samples.begin() + half}), 0.05f) << "the coin sound is heard";
  EXPECT_LT(Peak({samples.end() - 4096, samples.end()}), 1e-3f) << "and stops once it is no longer listed";
}

}  // namespace
