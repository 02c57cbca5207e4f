/*
 * Starts, pauses, seeks and ends the sounds of one game object, and describes them as voices for
 * mixing. Play replaces the single main playback, while PlayOneShot adds to a list; both take a
 * new voice id from the AudioSystem. Advance moves the playbacks along and drops those that have
 * ended, and CollectVoices reports the rest with the source's current gain and pitch. Changes to
 * volume, pitch, mute and pause therefore reach sounds already running.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing. A different clip ends the main playback, but
  // one-shots carry on.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  main_.reset();
}

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::isnan(pitch) ? 1.0f : std::max(pitch, 0.0f); }

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  // The running playback has its own copy of the flag, so it must be updated too for the change to
  // count before the next Play.
  if (main_) main_->loop = loop;
}

void AudioSource::SetOutputGroup(std::string group) {
  if (!group.empty() && !AudioMixer::HasGroup(group)) {
    Log::Warning("audio source on '{}': the mixer has no group '{}'; it plays through \"Master\"",
                 GetGameObject() ? GetGameObject()->GetName() : std::string("?"), group);
  }
  outputGroup_ = std::move(group);
}

void AudioSource::OnEnable() {
  World::Current().GetSystem<AudioSystem>().Add(this);
  // A Play requested before the object woke is honoured here. The request is then forgotten, even
  // if there was no clip to start.
  if ((playOnAwake_ || playWhenAwake_) && clip_) Play();
  playWhenAwake_ = false;
}

void AudioSource::OnDisable() {
  Stop();
  paused_ = false;
  // The lookup can give null, in which case there is no system to leave.
  if (auto* system = World::Current().FindSystem<AudioSystem>()) system->Remove(this);
}

AudioPlayback AudioSource::StartPlayback(std::shared_ptr<AudioClip> clip, float volume, bool loop) const {
  return {World::Current().GetSystem<AudioSystem>().NextVoiceId(), std::move(clip), 0.0, volume, loop};
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    if (!IsDestroyed() && IsEnabled() && !GetGameObject()->IsAwake()) {
      playWhenAwake_ = true;
      return;
    }
    Log::Warning("audio source on '{}' is disabled or inactive and cannot play", GetGameObject()->GetName());
    return;
  }
  paused_ = false;
  if (!clip_ || clip_->GetLength() <= 0.0f) {
    main_.reset();
    return;
  }
  main_ = StartPlayback(clip_, 1.0f, loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || clip->GetLength() <= 0.0f) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("audio source on '{}' is disabled or inactive and cannot play", GetGameObject()->GetName());
    return;
  }
  const float volume = std::isnan(volumeScale) ? 1.0f : std::clamp(volumeScale, 0.0f, 1.0f);
  // Unlike Play, this does not lift a pause, so a one-shot added while paused holds at its start
  // until UnPause or Play.
  oneShots_.push_back(StartPlayback(std::move(clip), volume, false));
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  playWhenAwake_ = false;
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::IsPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

float AudioSource::GetTime() const { return main_ ? static_cast<float>(main_->position) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (!main_) return;
  const double length = main_->clip->GetLength();
  main_->position = std::clamp(static_cast<double>(std::isnan(seconds) ? 0.0f : seconds), 0.0, length);
  main_->id = World::Current().GetSystem<AudioSystem>().NextVoiceId();
  // A zero step applies the end rule to the new position: on a 2 s clip, 5 s is clamped to 2 s,
  // which ends a clip that does not loop and wraps a looping one to 0.
  if (!main_->Advance(0.0, pitch_)) main_.reset();
}

float AudioSource::EffectiveGain() const {
  if (mute_ || paused_ || AudioListener::IsPaused()) return 0.0f;
  return volume_ * AudioMixer::GroupGain(outputGroup_) * AudioListener::GetVolume();
}

void AudioSource::Advance(double seconds) {
  if (paused_) return;
  // At pitch 2 a step of 0.1 s moves 0.2 s into the clip; at pitch 0 the position holds, so a
  // sound short of its end does not finish.
  if (main_ && !main_->Advance(seconds, pitch_)) main_.reset();
  std::erase_if(oneShots_, [&](AudioPlayback& shot) { return !shot.Advance(seconds, pitch_); });
}

AudioVoice AudioSource::MakeVoice(const AudioPlayback& playback) const {
  // The playback's own volume is 1 for the main clip and the clamped volumeScale for a one-shot,
  // so one-shots follow the source's volume as well.
  return {playback.id, this, playback.clip, playback.position, EffectiveGain() * playback.volume,
          pitch_, playback.loop, paused_ || AudioListener::IsPaused()};
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) const {
  if (main_) out.push_back(MakeVoice(*main_));
  for (const AudioPlayback& shot : oneShots_) out.push_back(MakeVoice(shot));
}

}  // namespace engine
