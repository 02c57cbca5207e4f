#pragma once
// The day scenes' plan (which mini levels each holds, which of them are optional) read from the
// same day files the scenes are built from.
#include "game/debug/DayPlan.h"

namespace content {

game::DayPlan LoadDayPlan();

}  // namespace content
