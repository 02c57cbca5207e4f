#pragma once
// The unlock pop-ups of a day scene: the UnlockablePoper with one entry per unlock record, in
// order, and their windows on one canvas above the game's screens. Entries are checked against
// the day's mini levels: one that can never be due is logged, an offer of an optional level the
// day does not have is dropped (a special character is then announced without the video).
#include "content/days/DayDescription.h"
#include "content/ui/ScreenCanvas.h"
#include "content/unlocks/UnlockList.h"

namespace game {
class UnlockablePoper;
}

namespace content {

// Below the screen fade's cover, so that a claimed window closes behind the fade.
inline constexpr int kUnlockCanvasSortingOrder = screens::kFadeCoverOrder - 5;

game::UnlockablePoper* BuildUnlockablePoper(const UnlockList& list, const DayDescription& day);
// The shipped entries of the day scene being built: a day scene's build index is its day.
game::UnlockablePoper* BuildDayUnlocks(const DayDescription& day);

}  // namespace content
