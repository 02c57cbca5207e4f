/*
 * Holds one pause flag and one volume for the whole program, and registers a reset that puts them
 * back to unpaused and full volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/StaticReset.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool g_paused = false;
float g_volume = 1.0f;
StaticReset g_reset{[] {
  g_paused = false;
  g_volume = 1.0f;
}};
}  // namespace

void AudioListener::SetPause(bool paused) { g_paused = paused; }
bool AudioListener::IsPaused() { return g_paused; }
void AudioListener::SetVolume(float volume) {
  // NaN is caught first because clamp would pass it through.
  g_volume = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}
float AudioListener::GetVolume() { return g_volume; }

}  // namespace engine
