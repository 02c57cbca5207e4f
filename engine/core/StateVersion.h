#pragma once
#include "engine/core/ChangeCounter.h"

namespace engine {

// Counts every change to which objects are active in the hierarchy, which components are enabled
// and awake, and which are destroyed. Together with World::StructureVersion it tells a walk over
// the hierarchy (the UI's, for one) that what it met last time is still what it would meet.
using StateVersion = ChangeCounter<struct ActivityChanges>;

}  // namespace engine
