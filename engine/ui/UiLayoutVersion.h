#pragma once
#include "engine/core/ChangeCounter.h"

namespace engine {

// Counts every change to the UI's own settings that moves, hides or shields a widget without
// touching a transform or an active flag: anchors, pivots and sizes, canvas scaling and order,
// the registered canvases, canvas groups, which graphics catch touches. The walk over the
// canvases is kept until the next.
using UiLayoutVersion = ChangeCounter<struct UiSettingChanges>;

}  // namespace engine
