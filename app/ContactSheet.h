#pragma once
#include "app/Options.h"

namespace app {

// Draws every food of the catalogue off screen, as the placing camera sees it in the box and as
// its set shows on the tray, each under its name, into one PNG (--contact-sheet), so looks can be
// judged side by side at the size a phone shows them.
int WriteContactSheet(const Options& options);

}  // namespace app
