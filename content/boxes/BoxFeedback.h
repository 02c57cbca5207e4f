#pragma once
// What a playable box tells the player about the food in it: each overflow volume's warning (a
// message over the box that pops in, a soft nudge and a short buzz) and, when a food comes to
// rest outside the box and goes back to the tray, a note where it lay with the same nudge.
#include "content/boxes/BoxModel.h"

#include <vector>

namespace game {
class OverFlowCollider;
}

namespace content {

inline constexpr const char* kOverflowMessageText = "太满啦！";
inline constexpr const char* kFoodReturnedText = "放回托盘";
// A soft two-note nudge, registered as an audio clip under this name by the builders below.
inline constexpr const char* kNudgeClip = "nudge";

void AddOverflowWarnings(engine::GameObject& root, const std::vector<game::OverFlowCollider*>& volumes);
// The box's returner of foods that came to rest outside it; `root` carries the LunchBox.
void AddOutsideFoodReturner(engine::GameObject& root, const BoxModel& model);

}  // namespace content
