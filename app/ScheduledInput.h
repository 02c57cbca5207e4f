#pragma once
// The --click and --drag touches of a run. On their frames they press, move and release the
// primary pointer through the backend, as a player's hand on the window would, so a touch lands
// on the same thing in the window and headless.
#include "app/Options.h"
#include "engine/backend/Backend.h"
#include "engine/core/World.h"

namespace app {

// Applies what is due on `frame` (counted from 1), before that frame's step.
void ApplyScheduledInput(const Options& options, int frame, engine::Backend& backend, engine::World& world);

}  // namespace app
