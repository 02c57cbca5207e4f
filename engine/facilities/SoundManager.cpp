/*
 * Holds one process-wide mute flag, off at the start and after a reset; SoundPart reads it at each
 * play.
 */
#include "engine/facilities/SoundManager.h"

#include "engine/core/StaticReset.h"

namespace engine {
namespace {
bool g_masterMuted = false;
StaticReset g_reset{[] { g_masterMuted = false; }};
}  // namespace

void SoundManager::SetMasterMuted(bool muted) { g_masterMuted = muted; }
bool SoundManager::IsMasterMuted() { return g_masterMuted; }

}  // namespace engine
