#include "engine/audio/ToneGenerator.h"

#include "engine/log/Log.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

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

bool SoundsTheSame(const Tone& a, const Tone& b) {
  return a.duration == b.duration && a.frequency == b.frequency && a.endFrequency == b.endFrequency &&
         a.waveform == b.waveform && a.volume == b.volume && a.attack == b.attack && a.decay == b.decay &&
         a.cutoff == b.cutoff && a.endCutoff == b.endCutoff;
}

// Adds a rendered tone into the clip from sample `first` on; with `wrap`, what runs past the end
// continues at the start.
void MixAt(const std::vector<float>& tone, std::size_t first, std::vector<float>& out, bool wrap) {
  std::size_t done = 0;
  while (done < tone.size()) {
    std::size_t at = first + done;
    if (at >= out.size()) {
      if (!wrap) return;
      at %= out.size();
    }
    const std::size_t run = std::min(tone.size() - done, out.size() - at);
    for (std::size_t i = 0; i < run; ++i) out[at + i] += tone[done + i];
    done += run;
  }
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
    // A note sounds the same wherever it starts, so a tune renders each different tone once and
    // mixes in a copy for every time it is played.
    std::vector<std::pair<const Tone*, std::vector<float>>> rendered;
    for (const Tone& tone : tones_) {
      auto same = std::find_if(rendered.begin(), rendered.end(),
                               [&](const auto& done) { return SoundsTheSame(*done.first, tone); });
      if (same == rendered.end()) same = rendered.insert(same, {&tone, RenderTone(tone)});
      MixAt(same->second, static_cast<std::size_t>(tone.start * static_cast<float>(sampleRate_)), samples, wrap);
    }
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > kPeak) {
      const float scale = kPeak / peak;
      for (float& s : samples) s *= scale;
    }
  }
  return std::make_shared<AudioClip>(std::move(name), sampleRate_, std::move(samples));
}

std::vector<float> ToneGenerator::RenderTone(const Tone& tone) const {
  const float rate = static_cast<float>(sampleRate_);
  const float secondsPerSample = 1.0f / rate;
  const float durationReciprocal = 1.0f / tone.duration;
  const auto count = static_cast<std::size_t>(tone.duration * rate);
  std::vector<float> out(count, 0.0f);
  const float nyquist = rate * 0.45f;
  const float decayStep = std::exp(-tone.decay / rate);
  const bool sweepsFrequency = tone.endFrequency > 0.0f;
  const bool sweepsCutoff = tone.endCutoff > 0.0f && tone.endCutoff != tone.cutoff;
  float filterCoefficient = 1.0f - std::exp(-kTwoPi * std::min(tone.cutoff, nyquist) / rate);
  float step = std::min(tone.frequency, nyquist) / rate;
  float decayLevel = 1.0f;
  float phase = 0.0f;
  float filtered = 0.0f;
  // A sine that holds its pitch (every note of the music) turns a unit phasor by a fixed angle
  // each sample instead of calling sin: the same wave at a fraction of the cost. Doubles keep its
  // length at 1 over a clip of any length.
  const bool steadySine = tone.waveform == Waveform::Sine && !sweepsFrequency;
  const double angle = 2.0 * std::numbers::pi * static_cast<double>(step);
  const double turnCos = std::cos(angle);
  const double turnSin = std::sin(angle);
  double phasorCos = 1.0;
  double phasorSin = 0.0;
  // A fixed seed keeps every render of a sound identical.
  std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(count * 2654435761u);

  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) * secondsPerSample;
    const float progress = time * durationReciprocal;
    if (sweepsFrequency) step = std::min(Sweep(tone.frequency, tone.endFrequency, progress), nyquist) / rate;

    float value = 0.0f;
    switch (tone.waveform) {
      case Waveform::Sine:
        if (steadySine) {
          value = static_cast<float>(phasorSin);
          const double turnedCos = phasorCos * turnCos - phasorSin * turnSin;
          phasorSin = phasorCos * turnSin + phasorSin * turnCos;
          phasorCos = turnedCos;
        } else {
          value = std::sin(kTwoPi * phase);
        }
        break;
      case Waveform::Triangle:
        value = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        break;
      case Waveform::Square: {
        const float halfCycleOn = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
        value = (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(halfCycleOn, step);
        break;
      }
      case Waveform::Noise:
        noise = noise * 1664525u + 1013904223u;
        value = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        break;
    }
    // The step stays below half a cycle, so one subtraction keeps the phase in [0, 1).
    phase += step;
    if (phase >= 1.0f) phase -= 1.0f;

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

    out[i] = value * envelope * tone.volume;
  }
  return out;
}

}  // namespace engine
