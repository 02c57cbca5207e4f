#pragma once
// A sound: mono PCM at a sample rate. Clips are made by code (see ToneGenerator) and loaded by
// name through Resources, so game code writes `Resources::Load<AudioClip>("pop")`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Samples are floats in [-1, 1].
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);
  // 16-bit PCM, the form sound files and most devices use.
  static std::shared_ptr<AudioClip> FromPcm16(std::string name, int sampleRate,
                                              const std::vector<std::int16_t>& samples);

  const std::string& GetName() const { return name_; }
  int GetFrequency() const { return sampleRate_; }
  int GetSampleCount() const { return static_cast<int>(samples_.size()); }
  float GetLength() const { return length_; }
  const std::vector<float>& Samples() const { return samples_; }
  // The signal at a time in seconds, interpolated between samples; silence outside the clip.
  // When it loops, the last sample leads back into the first rather than into silence.
  float SampleAt(double seconds, bool loop = false) const;

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
  float length_;
};

}  // namespace engine
