#pragma once
// One sound being played, as a device needs it to mix: what, from where in the clip, how loud and
// how fast. AudioSystem lists these every frame.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioSource;

struct AudioVoice {
  // Unique to one run of a clip; a new id when the clip restarts or jumps to another time, so a
  // device can keep its own cursor and know when to drop it.
  std::uint64_t id = 0;
  const AudioSource* source = nullptr;  // null for a clip played on its own
  std::shared_ptr<const AudioClip> clip;
  double position = 0.0;  // seconds into the clip
  // Volume × one-shot scale × mixer group × listener volume; 0 while muted or paused.
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool paused = false;  // held where it is (the source or the listener is paused)
};

}  // namespace engine
