#pragma once
// Where sound goes. The window backend implements this over its audio device; headless runs have
// none and stay silent while playback is still simulated in time.
#include "engine/audio/AudioVoice.h"

#include <vector>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Once per frame, after the frame's updates, with every voice that is playing or paused.
  virtual void Submit(const std::vector<AudioVoice>& voices) = 0;
};

}  // namespace engine
