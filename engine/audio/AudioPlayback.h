#pragma once
// The cursor of one playing clip, shared by AudioSource and the clips AudioSystem plays alone.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

struct AudioPlayback {
  std::uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  double position = 0.0;  // seconds into the clip
  float volume = 1.0f;    // scale on top of the source's volume
  bool loop = false;

  // Moves on by `seconds` of listening time at `pitch`; false once a clip that does not loop
  // has reached its end. A looping clip wraps around; an empty clip ends at once.
  bool Advance(double seconds, float pitch);
};

}  // namespace engine
