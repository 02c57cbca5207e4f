#include "content/audio/GameClips.h"

#include "engine/audio/SynthClips.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/resources/Resources.h"
#include "game/core/AudioClipPath.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace content {
namespace {

using engine::AudioClip;
using engine::Tone;
using engine::ToneGenerator;
using engine::Waveform;
using game::AudioClipPath;

using Recipe = std::function<std::shared_ptr<AudioClip>()>;

float Note(int midi) { return ToneGenerator::NoteFrequency(midi); }

// The same clip as the built-in sound, not a second copy of it.
Recipe BuiltIn(const char* name) {
  return [name] { return engine::Resources::Load<AudioClip>(name); };
}

// A level-up ding: G5 stepping up to C6 on a bright triangle, with a sine glint an octave above.
std::shared_ptr<AudioClip> UpgradeButton() {
  ToneGenerator synth;
  synth.Add({.duration = 0.16f, .frequency = Note(79), .waveform = Waveform::Triangle, .volume = 0.35f,
             .attack = 0.003f, .decay = 12});
  synth.Add({.start = 0.08f, .duration = 0.5f, .frequency = Note(84), .waveform = Waveform::Triangle,
             .volume = 0.35f, .attack = 0.003f, .decay = 6});
  synth.Add({.start = 0.08f, .duration = 0.4f, .frequency = Note(96), .volume = 0.08f, .attack = 0.003f,
             .decay = 9});
  return synth.Render(AudioClipPath::upgrade_btn);
}

// Two soft wooden marimba notes, E5 then A5: a round fundamental with a quickly fading fourth
// partial, the way a struck bar sounds.
std::shared_ptr<AudioClip> SelectSkin() {
  ToneGenerator synth;
  constexpr std::array<std::pair<float, int>, 2> notes{{{0.0f, 76}, {0.09f, 81}}};
  for (const auto& [start, note] : notes) {
    synth.Add({.start = start, .duration = 0.35f, .frequency = Note(note), .volume = 0.4f, .attack = 0.002f,
               .decay = 14});
    synth.Add({.start = start, .duration = 0.1f, .frequency = 4.0f * Note(note), .volume = 0.08f,
               .attack = 0.001f, .decay = 40});
  }
  return synth.Render(AudioClipPath::select_skin);
}

// A quick swish of air closing into a soft, low thump.
std::shared_ptr<AudioClip> GameAttack() {
  ToneGenerator synth;
  synth.Add({.duration = 0.16f, .frequency = 1, .waveform = Waveform::Noise, .volume = 0.5f, .attack = 0.03f,
             .decay = 10, .cutoff = 4500, .endCutoff = 700});
  synth.Add({.start = 0.1f, .duration = 0.18f, .frequency = 180, .endFrequency = 70, .volume = 0.5f,
             .attack = 0.002f, .decay = 18});
  return synth.Render(AudioClipPath::game_attack);
}

// Two notes, C5 and G5, gliding together onto E5, then a small bell on E6 where they meet.
std::shared_ptr<AudioClip> GameCombine() {
  ToneGenerator synth;
  for (int from : {72, 79}) {
    synth.Add({.duration = 0.18f, .frequency = Note(from), .endFrequency = Note(76), .volume = 0.25f,
               .attack = 0.01f, .decay = 4});
  }
  constexpr std::array<std::pair<float, float>, 3> partials{{{1.0f, 0.3f}, {2.0f, 0.1f}, {3.0f, 0.05f}}};
  for (const auto& [ratio, level] : partials) {
    synth.Add({.start = 0.17f, .duration = 0.6f, .frequency = Note(88) * ratio, .volume = level,
               .attack = 0.002f, .decay = 5.0f + 2.0f * ratio});
  }
  return synth.Render(AudioClipPath::game_combine);
}

// A quick sparkling rise, E6, G6, C7, in sine, the last note left to ring.
std::shared_ptr<AudioClip> GameGain() {
  ToneGenerator synth;
  constexpr std::array<int, 3> notes{88, 91, 96};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    synth.Add({.start = 0.06f * static_cast<float>(i), .duration = last ? 0.45f : 0.3f,
               .frequency = Note(notes[i]), .volume = 0.3f, .attack = 0.002f, .decay = last ? 6.0f : 10.0f});
  }
  return synth.Render(AudioClipPath::game_gain);
}

// A gentle sag from E4 down to C4 on a mellow, filtered triangle with a sine an octave below.
std::shared_ptr<AudioClip> GameLose() {
  ToneGenerator synth;
  synth.Add({.duration = 0.45f, .frequency = Note(64), .endFrequency = Note(60), .waveform = Waveform::Triangle,
             .volume = 0.4f, .attack = 0.01f, .decay = 4, .cutoff = 1800});
  synth.Add({.duration = 0.45f, .frequency = Note(52), .endFrequency = Note(48), .volume = 0.15f,
             .attack = 0.01f, .decay = 4});
  return synth.Render(AudioClipPath::game_lose);
}

// A shimmering sweep rising two octaves that blooms into a C major chord.
std::shared_ptr<AudioClip> GameEvolve() {
  ToneGenerator synth;
  synth.Add({.duration = 0.5f, .frequency = 330, .endFrequency = 1320, .volume = 0.2f, .attack = 0.05f,
             .decay = 1});
  synth.Add({.duration = 0.5f, .frequency = 165, .endFrequency = 660, .waveform = Waveform::Triangle,
             .volume = 0.1f, .attack = 0.05f, .decay = 1, .cutoff = 3000});
  for (int note : {84, 88, 91}) {
    synth.Add({.start = 0.45f, .duration = 0.7f, .frequency = Note(note), .volume = 0.12f, .attack = 0.004f,
               .decay = 4});
  }
  return synth.Render(AudioClipPath::game_evolve);
}

// A fast upward whoosh over a rising, softened hum.
std::shared_ptr<AudioClip> GameBoost() {
  ToneGenerator synth;
  synth.Add({.duration = 0.35f, .frequency = 1, .waveform = Waveform::Noise, .volume = 0.6f, .attack = 0.12f,
             .decay = 6, .cutoff = 500, .endCutoff = 6000});
  synth.Add({.duration = 0.3f, .frequency = 220, .endFrequency = 880, .waveform = Waveform::Square,
             .volume = 0.1f, .attack = 0.02f, .decay = 5, .cutoff = 2500});
  return synth.Render(AudioClipPath::game_boost);
}

// Ice crystals: three glassy bell notes falling from E7, their partials out of tune the way a
// glass rings, over a faint breath of frost.
std::shared_ptr<AudioClip> GameFreeze() {
  ToneGenerator synth;
  constexpr std::array<std::pair<float, float>, 3> partials{{{1.0f, 0.22f}, {2.76f, 0.07f}, {5.4f, 0.03f}}};
  constexpr std::array<int, 3> notes{100, 96, 93};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    for (const auto& [ratio, level] : partials) {
      synth.Add({.start = 0.07f * static_cast<float>(i), .duration = 0.6f, .frequency = Note(notes[i]) * ratio,
                 .volume = level, .attack = 0.001f, .decay = 7.0f + 3.0f * ratio});
    }
  }
  synth.Add({.duration = 0.25f, .frequency = 1, .waveform = Waveform::Noise, .volume = 0.04f, .attack = 0.02f,
             .decay = 10, .cutoff = 8000});
  return synth.Render(AudioClipPath::game_freeze);
}

// A soft gurgle: three little bubbles rising from low.
std::shared_ptr<AudioClip> GamePoison() {
  ToneGenerator synth;
  constexpr std::array<std::array<float, 3>, 3> bubbles{{{0.0f, 180, 420}, {0.08f, 220, 500}, {0.17f, 160, 380}}};
  for (const auto& [start, from, to] : bubbles) {
    synth.Add({.start = start, .duration = 0.09f, .frequency = from, .endFrequency = to, .volume = 0.45f,
               .attack = 0.003f, .decay = 25});
  }
  return synth.Render(AudioClipPath::game_poison);
}

// A soft "aww": G4, E4, then a C4 that droops a little, on a mellow triangle over a sine an
// octave below.
std::shared_ptr<AudioClip> LevelLose() {
  ToneGenerator synth;
  constexpr std::array<int, 3> notes{67, 64, 60};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    const float start = 0.22f * static_cast<float>(i);
    const float duration = last ? 0.7f : 0.3f;
    const float droop = last ? Note(notes[i]) * 0.97f : 0.0f;
    synth.Add({.start = start, .duration = duration, .frequency = Note(notes[i]), .endFrequency = droop,
               .waveform = Waveform::Triangle, .volume = 0.3f, .attack = 0.01f, .decay = last ? 2.5f : 5.0f,
               .cutoff = 2000});
    synth.Add({.start = start, .duration = duration, .frequency = Note(notes[i] - 12),
               .endFrequency = droop > 0.0f ? droop * 0.5f : 0.0f, .volume = 0.1f, .attack = 0.01f,
               .decay = last ? 2.5f : 5.0f});
  }
  return synth.Render(AudioClipPath::level_lose);
}

const std::array<std::pair<const char*, Recipe>, AudioClipPath::All.size()>& Recipes() {
  static const std::array<std::pair<const char*, Recipe>, AudioClipPath::All.size()> recipes{{
      {AudioClipPath::bgm, BuiltIn("music_loop")},
      {AudioClipPath::click_btn, BuiltIn("click")},
      {AudioClipPath::upgrade_btn, UpgradeButton},
      {AudioClipPath::select_skin, SelectSkin},
      {AudioClipPath::game_attack, GameAttack},
      {AudioClipPath::game_combine, GameCombine},
      {AudioClipPath::game_gain, GameGain},
      {AudioClipPath::game_lose, GameLose},
      {AudioClipPath::game_evolve, GameEvolve},
      {AudioClipPath::game_boost, GameBoost},
      {AudioClipPath::game_freeze, GameFreeze},
      {AudioClipPath::game_poison, GamePoison},
      {AudioClipPath::level_win, BuiltIn("success")},
      {AudioClipPath::level_lose, LevelLose},
      {AudioClipPath::get_coin, BuiltIn("coin")},
      {AudioClipPath::pop_show, BuiltIn("pop")},
  }};
  return recipes;
}

}  // namespace

void RegisterGameClips() {
  engine::SynthClips::Register();  // the built-in sounds some names stand for
  for (const auto& [name, make] : Recipes()) {
    if (!engine::Resources::Has<AudioClip>(name)) engine::Resources::RegisterLoader<AudioClip>(name, make);
  }
}

}  // namespace content
