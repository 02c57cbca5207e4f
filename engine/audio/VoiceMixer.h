#pragma once
// Turns the voice list into samples at a device's rate: the part of an audio device that does not
// depend on the device. It keeps its own cursor per voice so sound runs on smoothly between game
// frames, starting a new voice where the game says it is; gain changes and stopped voices ramp
// over a few milliseconds instead of clicking, and the sum is soft-limited, since mixer groups
// may boost by up to +20 dB.
// Not thread-safe: a device calls SetVoices (game thread) and Mix (audio thread) under its lock.
#include "engine/audio/AudioVoice.h"

#include <vector>

namespace engine {

class VoiceMixer {
 public:
  VoiceMixer(int outputRate, int channels);

  void SetVoices(const std::vector<AudioVoice>& voices);
  // Writes `frames` frames of interleaved samples in [-1, 1], every channel the same.
  void Mix(float* out, int frames);
  int ActiveVoiceCount() const { return static_cast<int>(cursors_.size()); }

 private:
  struct Cursor {
    AudioVoice voice;
    double position = 0.0;
    float gain = 0.0f;        // ramps towards voice.gain, or to 0 once the voice is gone
    bool released = false;    // no longer listed: fading out
    bool ended = false;       // ran past the end of a clip that does not loop
  };

  int outputRate_;
  int channels_;
  float rampStep_;
  std::vector<Cursor> cursors_;
};

}  // namespace engine
