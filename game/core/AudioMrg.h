#pragma once
// The game's small audio manager: one looping music player and one-shot sounds loaded by
// resource path (AudioClipPath) and played through a pool of reusable sources, with its own
// sound, music and vibration switches kept in the preference store.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/core/AudioSourcePool.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class AudioMrg : public engine::Behaviour {
 public:
  // The last AudioMrg that became active.
  static inline engine::Ref<AudioMrg> instance;
  static inline bool isSoundActive = true;
  static inline bool isMusicActive = true;
  static inline bool isVibrateActive = true;
  static constexpr const char* isSoundActive_ = "isSoundActive";
  static constexpr const char* isMusicActive_ = "isMusicActive";
  static constexpr const char* isVibrateActive_ = "isVibrateActive";

  // The mixer's levels for a switch that is on; off is the mixer's silence.
  static constexpr float kSoundOnDecibels = 20.0f;
  static constexpr float kMusicOnDecibels = 15.0f;
  static constexpr const char* kMusicObjectName = "bgm";

  std::optional<AudioSourcePool> audioSourcePool;  // made when the manager first activates
  std::string musicMixer;                          // mixer groups of the music and the sounds
  std::string soundMixer;
  engine::Ref<engine::AudioSource> music;          // the player started last

  // Starts another player each time; an earlier one keeps playing.
  void PlayMusic(const std::string& path, bool loop);
  engine::AudioSource* PlaySound(const std::string& path, bool loop);
  void PlayButtonClick();
  void OnPlayMoneyFX();
  void StopSound(const std::string& path);
  bool IsPlaying(const std::string& path) const;
  bool IsMute(const std::string& path) const;
  void PhoneShock();
  void UpdateSoundState();
  void UpdateMusicState();

  static void ToggleSound();
  static void ToggleMusic();
  static void ToggleVibrate(bool vibrateOn);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  static bool ReadSwitch(const char* key);
  static void StoreSwitch(const char* key, bool on);

  static inline engine::StaticReset s_reset{[] {
    isSoundActive = true;
    isMusicActive = true;
    isVibrateActive = true;
  }};
};

}  // namespace game
