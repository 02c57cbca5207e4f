#pragma once
#include "app/Options.h"

namespace app {

// Opens the save store in --save-dir or the user's data directory; false (with a message) when
// neither a file store nor a memory one can be had.
bool OpenSave(const Options& options);

}  // namespace app
