#pragma once
// The engine's built-in sounds, synthesised on first load and registered with Resources under
// these names: "pop", "click", "coin", "whoosh", "chime", "success" and the soft looping
// "music_loop". Game content may register its own clips, or aliases of these, under other names.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SynthClips {
 public:
  static const std::vector<std::string>& Names();
  // A freshly synthesised clip, or null for a name that is not built in.
  static std::shared_ptr<AudioClip> Make(std::string_view name);
  // Registers a loader for every built-in name not registered yet, so a clip the game put under
  // one of these names stays. Runs by itself when the program starts.
  static void Register();
};

}  // namespace engine
