#include "engine/audio/SynthClips.h"

#include "engine/audio/ToneGenerator.h"
#include "engine/resources/Resources.h"

#include <array>
#include <functional>
#include <utility>

namespace engine {
namespace {

float Note(int midi) { return ToneGenerator::NoteFrequency(midi); }

// A bubble: a quick upward sine sweep with a softer octave above it.
std::shared_ptr<AudioClip> Pop() {
  ToneGenerator synth;
  synth.Add({.duration = 0.09f, .frequency = 380, .endFrequency = 980, .volume = 0.6f,
             .attack = 0.002f, .decay = 28});
  synth.Add({.duration = 0.07f, .frequency = 760, .endFrequency = 1900, .volume = 0.15f,
             .attack = 0.002f, .decay = 40});
  return synth.Render("pop");
}

// A short tick for buttons: a falling triangle blip over a puff of filtered noise.
std::shared_ptr<AudioClip> Click() {
  ToneGenerator synth;
  synth.Add({.duration = 0.035f, .frequency = 2100, .endFrequency = 1500,
             .waveform = Waveform::Triangle, .volume = 0.5f, .attack = 0.001f, .decay = 90});
  synth.Add({.duration = 0.012f, .frequency = 1, .waveform = Waveform::Noise, .volume = 0.25f,
             .attack = 0.0005f, .decay = 200, .cutoff = 6000});
  return synth.Render("click");
}

// Two bright square notes a fourth apart (B5, E6), softened by a low-pass.
std::shared_ptr<AudioClip> Coin() {
  ToneGenerator synth;
  synth.Add({.duration = 0.09f, .frequency = Note(83), .waveform = Waveform::Square,
             .volume = 0.25f, .attack = 0.002f, .cutoff = 5000});
  synth.Add({.start = 0.08f, .duration = 0.4f, .frequency = Note(88), .waveform = Waveform::Square,
             .volume = 0.25f, .attack = 0.002f, .decay = 7, .cutoff = 6000});
  synth.Add({.start = 0.08f, .duration = 0.4f, .frequency = Note(100), .volume = 0.08f,
             .attack = 0.002f, .decay = 10});
  return synth.Render("coin");
}

// Air rushing past: noise whose low-pass opens while it swells, then fades.
std::shared_ptr<AudioClip> Whoosh() {
  ToneGenerator synth;
  synth.Add({.duration = 0.45f, .frequency = 1, .waveform = Waveform::Noise, .volume = 0.9f,
             .attack = 0.18f, .decay = 9, .cutoff = 350, .endCutoff = 3200});
  return synth.Render("whoosh");
}

// A small bell (C6 with inharmonic partials) answered by a softer G6.
std::shared_ptr<AudioClip> Chime() {
  ToneGenerator synth;
  constexpr std::array<std::pair<float, float>, 4> partials{{{1.0f, 0.45f}, {2.0f, 0.18f},
                                                             {3.0f, 0.1f}, {4.16f, 0.05f}}};
  for (int i = 0; i < 2; ++i) {
    const float root = Note(i == 0 ? 84 : 91);
    const float level = i == 0 ? 1.0f : 0.55f;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      synth.Add({.start = 0.09f * i, .duration = 1.2f, .frequency = root * partials[p].first,
                 .volume = partials[p].second * level, .attack = 0.002f,
                 .decay = 3.5f + 2.0f * static_cast<float>(p)});
    }
  }
  return synth.Render("chime");
}

// A rising C major arpeggio landing on a held, shimmering top note over the chord.
std::shared_ptr<AudioClip> Success() {
  ToneGenerator synth;
  constexpr std::array<int, 4> arpeggio{72, 76, 79, 84};
  for (std::size_t i = 0; i < arpeggio.size(); ++i) {
    const bool last = i + 1 == arpeggio.size();
    const float start = 0.1f * static_cast<float>(i);
    synth.Add({.start = start, .duration = last ? 0.9f : 0.35f, .frequency = Note(arpeggio[i]),
               .waveform = Waveform::Triangle, .volume = 0.3f, .attack = 0.004f,
               .decay = last ? 3.0f : 6.0f});
    synth.Add({.start = start, .duration = last ? 0.9f : 0.3f, .frequency = Note(arpeggio[i] + 12),
               .volume = 0.08f, .attack = 0.004f, .decay = last ? 4.0f : 9.0f});
  }
  for (int note : {60, 64, 67}) {
    synth.Add({.start = 0.3f, .duration = 0.75f, .frequency = Note(note), .volume = 0.1f,
               .attack = 0.03f, .decay = 3});
  }
  return synth.Render("success");
}

// The kitchen's background tune: eight bars at 96 beats a minute over C, Am, F, G, C, Am, Dm, G7.
// A soft pad holds the chords, a round plucked bass walks root and fifth, a music-box melody
// sings a question in the first four bars and answers it in the last four, ending on the
// G7 that leads back into the first bar, and a light shaker ticks the off-beats. Every level is
// set for the clip to sit well under full scale without being scaled. Tails wrap around, so the
// loop has no seam.
std::shared_ptr<AudioClip> MusicLoop() {
  constexpr float beat = 60.0f / 96.0f;
  constexpr float bar = 4.0f * beat;
  constexpr float eighth = beat / 2.0f;
  constexpr int kRest = -1;
  struct Bar {
    std::array<int, 4> chord;   // kRest for a three-note chord
    std::array<int, 2> bass;    // on beats one and three
    std::array<int, 8> melody;  // eighths
  };
  constexpr std::array<Bar, 8> bars{{
      {{60, 64, 67, kRest}, {48, 55}, {76, kRest, 79, 81, 79, kRest, 76, 74}},
      {{57, 60, 64, kRest}, {45, 52}, {72, kRest, 76, kRest, 74, 72, 69, kRest}},
      {{57, 60, 65, kRest}, {41, 48}, {69, 72, 77, kRest, 76, 72, 74, kRest}},
      {{55, 59, 62, kRest}, {43, 50}, {71, 74, 79, kRest, 77, 76, 74, kRest}},
      {{55, 60, 64, kRest}, {48, 55}, {76, kRest, 79, 84, 83, kRest, 79, 76}},
      {{57, 60, 64, kRest}, {45, 52}, {81, kRest, 76, kRest, 79, 76, 72, kRest}},
      {{57, 62, 65, kRest}, {50, 45}, {74, 77, 81, kRest, 77, 76, 74, kRest}},
      {{55, 59, 62, 65}, {43, 50}, {79, kRest, 77, kRest, 74, kRest, 71, 74}},
  }};
  // The tune's sound lies below 5 kHz (its highest partial is C7, 2.1 kHz; the shaker is a soft
  // puff), so half the usual rate keeps all of it and halves the time and memory it takes.
  ToneGenerator synth(ToneGenerator::kDefaultSampleRate / 2);
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const float barStart = bar * static_cast<float>(b);
    // Each chord swells in and lingers into the next, so the changes blend.
    for (int note : bars[b].chord) {
      if (note == kRest) continue;
      synth.Add({.start = barStart, .duration = bar + 0.5f, .frequency = Note(note),
                 .waveform = Waveform::Triangle, .volume = 0.045f, .attack = 0.4f, .decay = 0.4f,
                 .cutoff = 1000});
    }
    // A triangle under a low-pass keeps enough overtones to be heard on a phone's speaker.
    for (std::size_t half = 0; half < bars[b].bass.size(); ++half) {
      synth.Add({.start = barStart + 2.0f * beat * static_cast<float>(half), .duration = 0.8f,
                 .frequency = Note(bars[b].bass[half]), .waveform = Waveform::Triangle, .volume = 0.2f,
                 .attack = 0.008f, .decay = 4, .cutoff = 600});
    }
    for (std::size_t i = 0; i < bars[b].melody.size(); ++i) {
      const float start = barStart + eighth * static_cast<float>(i);
      if (const int note = bars[b].melody[i]; note != kRest) {
        synth.Add({.start = start, .duration = 0.8f, .frequency = Note(note), .volume = 0.12f,
                   .attack = 0.003f, .decay = 5});
        synth.Add({.start = start, .duration = 0.35f, .frequency = Note(note + 12), .volume = 0.025f,
                   .attack = 0.003f, .decay = 11});
      }
      if (i % 2 == 1) {
        synth.Add({.start = start, .duration = 0.03f, .frequency = 1, .waveform = Waveform::Noise,
                   .volume = 0.03f, .attack = 0.001f, .decay = 120, .cutoff = 7000});
      }
    }
  }
  return synth.Render("music_loop", bar * static_cast<float>(bars.size()), true);
}

const std::vector<std::pair<std::string, std::function<std::shared_ptr<AudioClip>()>>>& Recipes() {
  static const std::vector<std::pair<std::string, std::function<std::shared_ptr<AudioClip>()>>>
      recipes{{"pop", Pop},       {"click", Click},     {"coin", Coin},         {"whoosh", Whoosh},
              {"chime", Chime},   {"success", Success}, {"music_loop", MusicLoop}};
  return recipes;
}

const bool g_registeredAtStart = (SynthClips::Register(), true);

}  // namespace

const std::vector<std::string>& SynthClips::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> result;
    for (const auto& [name, make] : Recipes()) result.push_back(name);
    return result;
  }();
  return names;
}

std::shared_ptr<AudioClip> SynthClips::Make(std::string_view name) {
  for (const auto& [builtIn, make] : Recipes()) {
    if (builtIn == name) return make();
  }
  return nullptr;
}

void SynthClips::Register() {
  for (const auto& [name, make] : Recipes()) {
    if (!Resources::Has<AudioClip>(name)) Resources::RegisterLoader<AudioClip>(name, make);
  }
}

}  // namespace engine
