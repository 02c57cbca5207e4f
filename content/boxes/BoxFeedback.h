#pragma once
// What a playable box tells the player about the food in it, on a canvas of its own: each
// overflow volume's warning (a message over the box that pops in, a soft nudge and a short buzz)
// and, when a food comes to rest outside the box and goes back to the tray, a note over the tray
// with the same nudge, with the returner that watches for such foods.
#include "content/boxes/BoxModel.h"

#include <vector>

namespace game {
class OverFlowCollider;
}

namespace content {

inline constexpr const char* kOverflowMessageText = "太满啦！";
inline constexpr const char* kFoodReturnedText = "掉出来啦，放回托盘";
// A soft two-note nudge, registered as an audio clip under this name.
inline constexpr const char* kNudgeClip = "nudge";

// `root` carries the box's LunchBox.
void AddBoxFeedback(engine::GameObject& root, const BoxModel& model, const std::vector<game::OverFlowCollider*>& volumes);

}  // namespace content
