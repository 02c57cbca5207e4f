/*
 * Mixes the listed voices by keeping a cursor for each, matched by id from one list to the next.
 * SetVoices rebuilds the cursors: a known voice keeps its position and gain, a new one takes the
 * game's, and one that has gone is marked released. Mix then steps the cursors frame by frame,
 * ramping their gain, and removes released ones once they have ended.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRampSeconds = 0.005f;
constexpr float kLimiterKnee = 0.8f;

// Leaves quiet mixes alone and bends loud peaks smoothly towards 1 instead of clipping them.
float SoftLimit(float value) {
  const float magnitude = std::fabs(value);
  if (magnitude <= kLimiterKnee) return value;
  const float headroom = 1.0f - kLimiterKnee;
  // The curve leaves the knee with the same slope as the straight part, so there is no kink. A sum
  // of 1.0 gives 0.8 + 0.2 × tanh(1), about 0.95.
  return std::copysign(kLimiterKnee + headroom * std::tanh((magnitude - kLimiterKnee) / headroom), value);
}

}  // namespace

// At 48000 Hz the ramp step is 1/240, so a fade from 1 to 0 takes 240 frames.
VoiceMixer::VoiceMixer(int outputRate, int channels)
    : outputRate_(std::max(outputRate, 1)),
      channels_(std::max(channels, 1)),
      rampStep_(1.0f / (kRampSeconds * static_cast<float>(std::max(outputRate, 1)))) {}

void VoiceMixer::SetVoices(const std::vector<AudioVoice>& voices) {
  std::vector<Cursor> next;
  next.reserve(voices.size() + cursors_.size());
  for (const AudioVoice& voice : voices) {
    if (!voice.clip) continue;
    auto existing = std::find_if(cursors_.begin(), cursors_.end(),
                                 [&](const Cursor& c) { return c.voice.id == voice.id && !c.released; });
    Cursor cursor;
    if (existing != cursors_.end()) {
      cursor = *existing;
      existing->released = true;  // taken over; not to be kept as a fade-out below
      existing->voice.id = 0;
    } else {
      cursor.position = voice.position;
      cursor.gain = voice.gain;
    }
    cursor.voice = voice;
    next.push_back(std::move(cursor));
  }
  for (Cursor& cursor : cursors_) {
    if (cursor.voice.id == 0 || cursor.ended) continue;
    cursor.released = true;
    cursor.voice.paused = false;
    next.push_back(std::move(cursor));
  }
  cursors_ = std::move(next);
}

void VoiceMixer::Mix(float* out, int frames) {
  const double secondsPerFrame = 1.0 / outputRate_;
  for (int frame = 0; frame < frames; ++frame) {
    float sum = 0.0f;
    for (Cursor& cursor : cursors_) {
      if (cursor.ended) continue;
      const float target = cursor.released || cursor.voice.paused ? 0.0f : cursor.voice.gain;
      if (cursor.gain < target) cursor.gain = std::min(target, cursor.gain + rampStep_);
      if (cursor.gain > target) cursor.gain = std::max(target, cursor.gain - rampStep_);
      if (cursor.released && cursor.gain <= 0.0f) {
        cursor.ended = true;
        continue;
      }
      // A paused voice still moves on while it fades, then holds its position from here.
      if (cursor.voice.paused && cursor.gain <= 0.0f) continue;
      const AudioClip& clip = *cursor.voice.clip;
      sum += clip.SampleAt(cursor.position, cursor.voice.loop) * cursor.gain;
      cursor.position += secondsPerFrame * cursor.voice.pitch;
      const double length = clip.GetLength();
      if (cursor.position >= length) {
        if (cursor.voice.loop && length > 0.0) {
          // The remainder keeps the overshoot, so 2.01 in a 2-second clip becomes 0.01.
          cursor.position = std::fmod(cursor.position, length);
        } else {
          cursor.ended = true;
        }
      }
    }
    const float sample = SoftLimit(sum);
    for (int channel = 0; channel < channels_; ++channel) out[frame * channels_ + channel] = sample;
  }
  // A cursor that ended while its voice is still listed stays, so the next SetVoices finds it
  // instead of starting the clip again.
  std::erase_if(cursors_, [](const Cursor& c) { return c.ended && c.released; });
}

}  // namespace engine
