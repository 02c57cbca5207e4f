#pragma once
// Whether a day's special levels can be played: each names a special level that has a layout,
// and every target of the layout lies on the floor of the box the day gives it, clear of its
// dividers.
#include "content/boxes/BoxModel.h"
#include "content/days/DayDescription.h"
#include "content/special/SpecialLayouts.h"

#include <string>
#include <vector>

namespace content {

// One line per mistake, naming the file, the level and the target that does not fit.
std::vector<std::string> CheckSpecialLevels(const DayDescription& day, const std::string& fileName,
                                            const SpecialLayouts& layouts, const BoxModels& boxes);

}  // namespace content
