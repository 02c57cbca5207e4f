#pragma once
// The daily-reward system of the main scene: its reward timer and its pop-up (closed at first),
// one card per reward of the list in rows of four, the countdown, the claim and next-day
// buttons and the back button.
#include "content/rewards/DailyRewardList.h"

namespace engine {
class Transform;
}

namespace game {
class DailyRewardSystem;
}

namespace content {

game::DailyRewardSystem* BuildDailyRewardSystem(const DailyRewardList& list = DailyRewardList::Default(),
                                                engine::Transform* parent = nullptr);

}  // namespace content
