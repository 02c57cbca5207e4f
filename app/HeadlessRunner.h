#pragma once
#include "app/Options.h"

namespace app {

// Plays the game without a window at a fixed 60 frames per game second, as fast as it can.
int RunHeadless(const Options& options);

}  // namespace app
