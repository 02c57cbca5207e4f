#pragma once
// A small synthesiser for the game's sounds: notes with a waveform, an optional pitch sweep, an
// attack / exponential decay envelope and an optional low-pass sweep, mixed into one clip.
//
//   ToneGenerator synth;
//   synth.Add({.start = 0.0f, .duration = 0.08f, .frequency = 988, .waveform = Waveform::Square});
//   synth.Add({.start = 0.07f, .duration = 0.3f, .frequency = 1319, .waveform = Waveform::Square});
//   auto coin = synth.Render("coin");
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Noise };

struct Tone {
  float start = 0.0f;        // seconds into the clip
  float duration = 0.1f;     // seconds, including the decay
  float frequency = 440.0f;  // Hz at the start
  float endFrequency = 0.0f; // Hz at the end, for a sweep; 0 keeps the frequency
  Waveform waveform = Waveform::Sine;
  float volume = 0.5f;
  float attack = 0.005f;     // seconds of linear fade-in
  float decay = 0.0f;        // exponential decay rate per second after the attack; 0 holds
  float cutoff = 0.0f;       // low-pass cut-off in Hz at the start; 0 leaves the tone unfiltered
  float endCutoff = 0.0f;    // cut-off at the end; 0 keeps the start cut-off
};

class ToneGenerator {
 public:
  static constexpr int kDefaultSampleRate = 44100;
  explicit ToneGenerator(int sampleRate = kDefaultSampleRate);

  ToneGenerator& Add(const Tone& tone);
  // The frequency of a MIDI note number (69 = A4 = 440 Hz).
  static float NoteFrequency(int midiNote);

  // Mixes every tone into a clip of `length` seconds (0: until the last tone ends), scaled down if
  // the mix would clip. With `wrap`, tails running past the end continue at the start, so the clip
  // loops without a seam.
  std::shared_ptr<AudioClip> Render(std::string name, float length = 0.0f, bool wrap = false) const;

 private:
  // One tone from its start, at full length.
  std::vector<float> RenderTone(const Tone& tone) const;

  int sampleRate_;
  std::vector<Tone> tones_;
};

}  // namespace engine
