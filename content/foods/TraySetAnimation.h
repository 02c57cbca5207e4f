#pragma once
// How a tray set shows that it is the one selected: its pile of copies lifts towards the player
// and keeps gently bobbing, and a warm rim lights up around its plate, until another set is
// picked. The set's animator plays this, driven by the set's bool "Selected".
#include "engine/math/Math.h"

#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

// The children of a set that the controller moves, and where they are at rest.
inline constexpr const char* kTrayPileName = "Pile";
inline constexpr const char* kTrayRimName = "SelectedRim";
inline constexpr engine::Vector3 kTrayPileRest{0.0f, -0.2f, 0.0f};
// The selected pile stands this much higher, at this larger scale.
inline constexpr engine::Vector3 kTrayPileLift{0.0f, 0.12f, 0.0f};
inline constexpr float kTrayPileLiftScale = 1.18f;

// One controller can serve every set of a tray.
std::shared_ptr<engine::AnimatorController> MakeTraySetController();

}  // namespace content
