#pragma once
// Plays clips on a game object: one main clip (Play, Stop, Pause, loop, time) and any number of
// overlapping one-shots, through a mixer group. Headless, playback is simulated in time, so
// IsPlaying() is true for the clip's length divided by the pitch, and always while looping.
// Disabling the source or its object stops it; playOnAwake plays the clip whenever it is enabled.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioSource : public Behaviour {
 public:
  const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }
  // Takes effect at the next Play; a clip already playing is stopped.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float GetVolume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  float GetPitch() const { return pitch_; }
  void SetPitch(float pitch);  // playback speed; negative values are taken as 0
  bool GetLoop() const { return loop_; }
  void SetLoop(bool loop);
  bool GetMute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool GetPlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  // The mixer group ("Music", "Sound"); empty for straight to "Master".
  const std::string& GetOutputGroup() const { return outputGroup_; }
  void SetOutputGroup(std::string group);

  // Starts the clip from the beginning. On an object that is still being built, it starts once
  // the object wakes; on a disabled source it does nothing.
  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  void Stop();  // the main clip and every one-shot
  void Pause();
  void UnPause();

  // The main clip or a one-shot is playing; false while this source is paused, true while only
  // the listener is.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Seconds into the main clip.
  float GetTime() const;
  void SetTime(float seconds);

  // What this source adds to a mix: volume × group × listener, 0 while muted or paused.
  float EffectiveGain() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  void Advance(double seconds);
  void CollectVoices(std::vector<AudioVoice>& out) const;
  AudioVoice MakeVoice(const AudioPlayback& playback) const;
  AudioPlayback StartPlayback(std::shared_ptr<AudioClip> clip, float volume, bool loop) const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool paused_ = false;
  bool playWhenAwake_ = false;
  std::string outputGroup_;
  std::optional<AudioPlayback> main_;
  std::vector<AudioPlayback> oneShots_;
};

}  // namespace engine
