/*
 * Turns raw samples into a clip whose values are finite and within [-1, 1] and whose rate is
 * positive, then reads it at arbitrary times by linear interpolation. The constructor does the
 * cleaning and FromPcm16 goes through it too, so SampleAt can rely on both.
 */
#include "engine/audio/AudioClip.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
  if (sampleRate_ <= 0) {
    Log::Error("audio clip '{}' has sample rate {}; treating it as an empty clip", name_, sampleRate_);
    // A positive rate keeps the length division below valid; with the samples cleared, the length
    // comes out as 0.
    sampleRate_ = 44100;
    samples_.clear();
  }
  for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  length_ = static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int sampleRate,
                                                const std::vector<std::int16_t>& samples) {
  std::vector<float> converted(samples.size());
  std::transform(samples.begin(), samples.end(), converted.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(converted));
}

float AudioClip::SampleAt(double seconds, bool loop) const {
  const double index = seconds * sampleRate_;
  if (index < 0 || samples_.empty()) return 0.0f;
  const auto first = static_cast<std::size_t>(index);
  if (first >= samples_.size()) return 0.0f;
  const float after = loop ? samples_.front() : 0.0f;
  const float next = first + 1 < samples_.size() ? samples_[first + 1] : after;
  // At 4 Hz, 0.375 s gives index 1.5, so first is 1 and the result lies halfway between samples 1
  // and 2.
  const float t = static_cast<float>(index - static_cast<double>(first));
  return samples_[first] + (next - samples_[first]) * t;
}

}  // namespace engine
