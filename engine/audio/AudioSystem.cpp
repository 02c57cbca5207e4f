/*
 * Keeps two sets of sounds, the registered sources and the lone clips started by PlayClip, and
 * turns both into one voice list. BeginFrame moves them on by the frame's time and drops lone
 * clips that have finished; Render then rebuilds the list and submits it. Playback runs on without
 * a device, since only Render needs one.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthClips.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem() {
  // Also what links the built-in clips into every program that plays sound.
  SynthClips::Register();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::BeginFrame() {
  if (AudioListener::IsPaused()) return;
  const double seconds = World::Current().UnscaledDeltaTime();
  // An index stays usable if an Advance call leads to Add and sources_ reallocates, which would
  // break iterators.
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (!sources_[i]->IsDestroyed()) sources_[i]->Advance(seconds);
  }
  std::erase_if(clips_, [seconds](LoneClip& clip) { return !clip.playback.Advance(seconds, clip.pitch); });
}

void AudioSystem::Render() {
  if (!device_) return;
  submitted_.clear();
  CollectVoices(submitted_);
  device_->Submit(submitted_);
}

// Ids count up from 1, so the 0 returned for a rejected request cannot be mistaken for a clip. The
// pitch test is written so that NaN is rejected too.
std::uint64_t AudioSystem::PlayClip(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                                    std::string group) {
  // At pitch 0 a clip would never end.
  if (!clip || clip->GetLength() <= 0.0f || !(pitch > 0.0f)) return 0;
  LoneClip lone{{NextVoiceId(), std::move(clip), 0.0, std::clamp(volume, 0.0f, 1.0f), false}, pitch,
                std::move(group)};
  clips_.push_back(std::move(lone));
  return clips_.back().playback.id;
}

bool AudioSystem::IsClipPlaying(std::uint64_t id) const {
  return std::any_of(clips_.begin(), clips_.end(),
                     [id](const LoneClip& clip) { return clip.playback.id == id; });
}

void AudioSystem::StopClip(std::uint64_t id) {
  std::erase_if(clips_, [id](const LoneClip& clip) { return clip.playback.id == id; });
}

void AudioSystem::CollectVoices(std::vector<AudioVoice>& out) const {
  for (const AudioSource* source : sources_) {
    if (!source->IsDestroyed()) source->CollectVoices(out);
  }
  // Paused clips stay in the list at gain 0, because VoiceMixer fades out and drops a voice that
  // is missing, and its place would be lost.
  const bool paused = AudioListener::IsPaused();
  for (const LoneClip& clip : clips_) {
    const float gain = clip.playback.volume * AudioMixer::GroupGain(clip.group) * AudioListener::GetVolume();
    out.push_back({clip.playback.id, nullptr, clip.playback.clip, clip.playback.position,
                   paused ? 0.0f : gain, clip.pitch, false, paused});
  }
}

std::vector<AudioVoice> AudioSystem::Voices() const {
  std::vector<AudioVoice> voices;
  CollectVoices(voices);
  return voices;
}

void AudioSystem::Add(AudioSource* source) {
  // A source listed twice would advance twice a frame.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) { std::erase(sources_, source); }

}  // namespace engine
