/*
 * Keeps one process-wide switch and one counter; a pulse that gets past the switch is counted and
 * logged at debug level.
 */
#include "engine/facilities/Haptics.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
bool g_enabled = true;
int g_pulses = 0;
// Restores the same values as the initialisers above, so change both together.
StaticReset g_reset{[] {
  g_enabled = true;
  g_pulses = 0;
}};
}  // namespace

void Haptics::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Haptics::IsEnabled() { return g_enabled; }

void Haptics::Pulse(float strength, float duration) {
  if (!g_enabled) return;
  ++g_pulses;
  Log::Debug("haptic pulse {:.2f} for {:.2f}s", strength, duration);
}

int Haptics::PulseCount() { return g_pulses; }
void Haptics::ResetCount() { g_pulses = 0; }

}  // namespace engine
