#pragma once
// The current World's clock, in the shape game code expects: scaled and unscaled time, the frame's
// delta (the fixed step while physics steps run), the time scale and the frame count.
#include "engine/core/World.h"

namespace engine::Time {

inline float Now() { return static_cast<float>(World::Current().Now()); }
inline float UnscaledNow() { return static_cast<float>(World::Current().UnscaledNow()); }
inline float RealtimeSinceStartup() { return static_cast<float>(World::Current().RealtimeSinceStartup()); }
inline float DeltaTime() { return static_cast<float>(World::Current().DeltaTime()); }
inline float UnscaledDeltaTime() { return static_cast<float>(World::Current().UnscaledDeltaTime()); }
inline float FixedDeltaTime() { return static_cast<float>(World::Current().FixedDeltaTime()); }
inline float TimeScale() { return static_cast<float>(World::Current().TimeScale()); }
inline void SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
inline long long FrameCount() { return World::Current().FrameCount(); }

}  // namespace engine::Time
