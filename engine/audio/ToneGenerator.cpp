#include "engine/audio/ToneGenerator.h"

#include "engine/log/Log.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
// Every tone ends with this fade so that no note stops with a click.
constexpr float kReleaseSeconds = 0.008f;
constexpr float kPeak = 0.9f;

// Removes the step discontinuity of a naive square wave (polyBLEP), which otherwise aliases
// into a harsh buzz at the pitches a coin sound uses.
float PolyBlep(float phase, float step) {
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - step) {
    const float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Sweep(float from, float to, float t) {
  if (to <= 0.0f || from <= 0.0f) return from;
  return from * std::pow(to / from, t);
}

}  // namespace

ToneGenerator::ToneGenerator(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {}

ToneGenerator& ToneGenerator::Add(const Tone& tone) {
  if (!(tone.duration > 0.0f) || !(tone.frequency > 0.0f) || tone.start < 0.0f) {
    Log::Warning("tone at {:.3f}s ({:.1f} Hz for {:.3f}s) skipped: start, duration and frequency "
                 "must be positive", tone.start, tone.frequency, tone.duration);
    return *this;
  }
  tones_.push_back(tone);
  return *this;
}

float ToneGenerator::NoteFrequency(int midiNote) {
  return 440.0f * std::pow(2.0f, (static_cast<float>(midiNote) - 69.0f) / 12.0f);
}

std::shared_ptr<AudioClip> ToneGenerator::Render(std::string name, float length, bool wrap) const {
  if (length <= 0.0f) {
    for (const Tone& tone : tones_) length = std::max(length, tone.start + tone.duration);
  }
  std::vector<float> samples(static_cast<std::size_t>(std::ceil(length * sampleRate_)), 0.0f);
  if (!samples.empty()) {
    for (const Tone& tone : tones_) RenderTone(tone, samples, wrap);
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > kPeak) {
      const float scale = kPeak / peak;
      for (float& s : samples) s *= scale;
    }
  }
  return std::make_shared<AudioClip>(std::move(name), sampleRate_, std::move(samples));
}

void ToneGenerator::RenderTone(const Tone& tone, std::vector<float>& out, bool wrap) const {
  const float rate = static_cast<float>(sampleRate_);
  const auto first = static_cast<std::size_t>(tone.start * rate);
  const auto count = static_cast<std::size_t>(tone.duration * rate);
  const float nyquist = rate * 0.45f;
  const float decayStep = std::exp(-tone.decay / rate);
  const bool sweepsCutoff = tone.endCutoff > 0.0f && tone.endCutoff != tone.cutoff;
  float filterCoefficient = 1.0f - std::exp(-kTwoPi * std::min(tone.cutoff, nyquist) / rate);
  float decayLevel = 1.0f;
  float phase = 0.0f;
  float filtered = 0.0f;
  // A fixed seed per tone keeps every render of a sound identical.
  std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(first * 2654435761u + count);

  for (std::size_t i = 0; i < count; ++i) {
    std::size_t index = first + i;
    if (index >= out.size()) {
      if (!wrap) break;
      index %= out.size();
    }
    const float time = static_cast<float>(i) / rate;
    const float progress = time / tone.duration;
    const float frequency = std::min(Sweep(tone.frequency, tone.endFrequency, progress), nyquist);
    const float step = frequency / rate;

    float value = 0.0f;
    switch (tone.waveform) {
      case Waveform::Sine:
        value = std::sin(kTwoPi * phase);
        break;
      case Waveform::Triangle:
        value = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        break;
      case Waveform::Square:
        value = (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, step) -
                PolyBlep(std::fmod(phase + 0.5f, 1.0f), step);
        break;
      case Waveform::Noise:
        noise = noise * 1664525u + 1013904223u;
        value = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        break;
    }
    phase += step;
    phase -= std::floor(phase);

    if (tone.cutoff > 0.0f) {
      if (sweepsCutoff) {
        const float cutoff = std::min(Sweep(tone.cutoff, tone.endCutoff, progress), nyquist);
        filterCoefficient = 1.0f - std::exp(-kTwoPi * cutoff / rate);
      }
      filtered += filterCoefficient * (value - filtered);
      value = filtered;
    }

    float envelope = decayLevel;
    if (time < tone.attack) {
      envelope = time / tone.attack;
    } else {
      decayLevel *= decayStep;
    }
    const float remaining = tone.duration - time;
    if (remaining < kReleaseSeconds) envelope *= std::max(0.0f, remaining / kReleaseSeconds);

    out[index] += value * envelope * tone.volume;
  }
}

}  // namespace engine
