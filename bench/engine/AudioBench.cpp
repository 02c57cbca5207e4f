// Audio and feedback costs per frame: advancing and listing voices, mixing them for a device,
// stepping confetti, and the one-off synthesis of the built-in clips and of the music.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SynthClips.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Engine.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/FeedbackEffects.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::shared_ptr<engine::AudioClip> LongClip() {
  return std::make_shared<engine::AudioClip>("bench", 44100, std::vector<float>(44100 * 4, 0.1f));
}

// One frame of the audio system with N looping sources: advance them and list their voices.
void BM_AudioSystemFrame(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  const auto clip = LongClip();
  for (int i = 0; i < state.range(0); ++i) {
    auto* source = world.CreateGameObject("s")->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
  }
  world.Step();
  auto& audio = world.GetSystem<engine::AudioSystem>();
  std::vector<engine::AudioVoice> voices;
  for (auto _ : state) {
    audio.BeginFrame();
    voices.clear();
    audio.CollectVoices(voices);
    benchmark::DoNotOptimize(voices.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioSystemFrame)->Arg(8)->Arg(64);

// A device callback's worth of mixing: 1024 stereo frames (23 ms at 44.1 kHz) of N voices.
void BM_VoiceMixerBlock(benchmark::State& state) {
  const auto clip = LongClip();
  std::vector<engine::AudioVoice> voices;
  for (int i = 0; i < state.range(0); ++i) {
    engine::AudioVoice voice;
    voice.id = static_cast<std::uint64_t>(i + 1);
    voice.clip = clip;
    voice.gain = 0.5f;
    voice.pitch = 1.0f + 0.01f * static_cast<float>(i);
    voice.loop = true;
    voices.push_back(voice);
  }
  engine::VoiceMixer mixer(44100, 2);
  mixer.SetVoices(voices);
  std::vector<float> out(1024 * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024 * state.range(0));
}
BENCHMARK(BM_VoiceMixerBlock)->Arg(8)->Arg(32);

// One frame of confetti: N particles falling and fading.
void BM_ConfettiStep(benchmark::State& state) {
  engine::Log::SetPrinting(false);
  engine::World world;
  auto* object = world.CreateGameObject("fx");
  auto* feedback = object->AddComponent<engine::Feedback>();
  engine::ConfettiSettings settings;
  settings.count = static_cast<int>(state.range(0));
  settings.minLifetime = settings.maxLifetime = 1.0e6f;
  feedback->AddPart<engine::ConfettiPart>(settings);
  world.Wake(object);
  feedback->Play();
  auto& effects = world.GetSystem<engine::FeedbackEffects>();
  for (auto _ : state) effects.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConfettiStep)->Arg(100)->Arg(1000);

// Synthesising every built-in clip, paid once per process on first load.
void BM_SynthesiseBuiltInClips(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& name : engine::SynthClips::Names()) {
      benchmark::DoNotOptimize(engine::SynthClips::Make(name));
    }
  }
}
BENCHMARK(BM_SynthesiseBuiltInClips)->Unit(benchmark::kMillisecond);

// The kitchen tune alone: paid once per process, when the first day scene is built behind the
// loading screen.
void BM_SynthesiseMusicLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::SynthClips::Make("music_loop"));
}
BENCHMARK(BM_SynthesiseMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace
