/*
 * Keeps "not shown yet" apart from "closed", which RateUsOffer relies on.
 */
#pragma once

namespace game {

enum class RateusPopupManagerState {
  none = 0,
  Showing = 1,
  Closed = 2,
};

}  // namespace game
