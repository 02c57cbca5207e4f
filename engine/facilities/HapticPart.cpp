/*
 * Limits strength to 0..1 and duration to zero or more once, at construction; each play passes
 * both to Haptics::Pulse.
 */
#include "engine/facilities/HapticPart.h"

#include "engine/facilities/Haptics.h"

#include <algorithm>

namespace engine {

HapticPart::HapticPart(float strength, float duration)
    : strength_(std::clamp(strength, 0.0f, 1.0f)), pulseDuration_(std::max(duration, 0.0f)) {}

void HapticPart::OnPlay(Feedback&, Vector3) { Haptics::Pulse(strength_, pulseDuration_); }

}  // namespace engine
