#pragma once
// Where the bot puts every grid food still on the tray, decided for the whole box at once. Filling
// the spots nearest the finger set by set can wall off a larger footprint a later set needs (two
// one_one foods on two cells of the only free two_two spot), so the bot follows a packing found by
// the same exact search that proves at load time that the tray fits its box, and plans again when
// the box no longer looks the way the plan left it (an undo, a food that landed elsewhere).
#include "content/days/FootprintPacking.h"

#include <vector>

namespace app {

enum class SeenSpotState { Free, Used, Unavailable };

// A grid spot as the bot sees it: its cells on the floor, and whether a food could go there now.
struct SeenSpot {
  content::SpotRect rect;
  SeenSpotState state = SeenSpotState::Free;
};

// A tray set as the bot sees it: the footprint of its foods and how many are left. Sets of free
// foods and empty sets leave `remaining` at 0.
struct SeenSet {
  game::PlacementType type = game::PlacementType::none;
  int remaining = 0;
  bool stackable = false;
};

class AutoplayPackingPlan {
 public:
  // A packing of every set's remaining foods into the free spots; when there is none, one that
  // leaves out the stackable sets (they can still go on top of their own kind). Not Found() when
  // neither exists.
  static AutoplayPackingPlan For(const std::vector<SeenSpot>& spots, const std::vector<SeenSet>& sets);

  bool Found() const { return found_; }
  // Whether the set's foods have spots in the plan (a stackable set left out has none).
  bool Covers(std::size_t set) const { return found_ && set < covered_.size() && covered_[set]; }
  // The planned spots of the set that are still free in `spots`.
  std::vector<int> OpenSpotsFor(std::size_t set, const std::vector<SeenSpot>& spots) const;
  // Whether the scene is still on the plan: only spots that were used or planned are used, and
  // each covered set has exactly as many foods left as its planned spots that are still free.
  bool Holds(const std::vector<SeenSpot>& spots, const std::vector<SeenSet>& sets) const;

 private:
  bool found_ = false;
  std::vector<std::vector<int>> spotsPerSet_;
  std::vector<bool> covered_;
  std::vector<bool> expectedUsed_;  // per spot: used when planned, or planned
};

}  // namespace app
