#pragma once
// The game's one mixer: the groups "Master", "Music" and "Sound" (both feeding "Master"), each
// with a volume exposed in decibels as "MasterVolume", "MusicVolume" and "SoundVolume".
// 0 dB leaves a group as it is, -80 dB silences it, +20 dB is the loudest it goes.
// Under each fader sits a fixed trim that the game's own mixer sets, so a game whose faders
// stand at +20 dB when a switch is on can trim that group by -20 dB and still play at full level.
// An AudioSource names its group; no group (or an unknown one) goes straight to "Master".
#include <string_view>

namespace engine {

class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  // False, with a warning, for a parameter the mixer does not expose; values are clamped.
  static bool SetFloat(std::string_view parameter, float decibels);
  // False, leaving `decibels` alone, for a parameter the mixer does not expose.
  static bool GetFloat(std::string_view parameter, float& decibels);
  // False, with a warning, for a group the mixer does not have; values are clamped like faders.
  static bool SetGroupTrim(std::string_view group, float decibels);
  static bool HasGroup(std::string_view group);
  // The linear gain of a group, fader and trim, through its parents up to "Master".
  static float GroupGain(std::string_view group);

  static float DecibelsToGain(float decibels);  // 0 at or below -80 dB
};

}  // namespace engine
