#pragma once
#include "app/Options.h"

namespace app {

// Plays the game in a window (or offscreen for --screenshot) until it is closed or the frame
// budget runs out.
int RunWindow(const Options& options);

}  // namespace app
