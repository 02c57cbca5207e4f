#pragma once
// The global listener: a pause that holds every sound where it is (sources keep reporting that
// they play), and an overall volume.
namespace engine {

class AudioListener {
 public:
  static void SetPause(bool paused);
  static bool IsPaused();
  static void SetVolume(float volume);  // 0..1
  static float GetVolume();
};

}  // namespace engine
