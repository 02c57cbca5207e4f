/*
 * Assigns grid spots to all the food left on the tray at once and later checks whether that plan
 * still stands. For builds the plan from the spots and sets as seen; OpenSpotsFor and Holds
 * compare it with a newer look. Spots and sets are known by index, so later calls must pass them
 * in the same order.
 */
#include "app/AutoplayPackingPlan.h"

#include <algorithm>

namespace app {

AutoplayPackingPlan AutoplayPackingPlan::For(const std::vector<SeenSpot>& spots, const std::vector<SeenSet>& sets) {
  // The packer sees the free spots as candidates and the used ones as taken; spots that are blocked
  // or out of the finger's reach are left out, so nothing is planned there.
  std::vector<content::SpotRect> rects;
  // Leads from the packer's index back to the scene's. Spots seen as Free, Unavailable, Used give
  // two rects, sceneIndex {0, 2} and taken {1}.
  std::vector<int> sceneIndex;
  std::vector<int> taken;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    if (spots[i].state == SeenSpotState::Unavailable) continue;
    if (spots[i].state == SeenSpotState::Used) taken.push_back(static_cast<int>(rects.size()));
    rects.push_back(spots[i].rect);
    sceneIndex.push_back(static_cast<int>(i));
  }
  // The full packing is tried first; stackable sets are dropped only when it fails.
  for (const bool withStackable : {true, false}) {
    std::vector<game::PlacementType> foods;
    // Runs parallel to foods: the set that each single food came from.
    std::vector<std::size_t> owner;
    for (std::size_t s = 0; s < sets.size(); ++s) {
      if (sets[s].stackable && !withStackable) continue;
      for (int n = 0; n < sets[s].remaining; ++n) {
        foods.push_back(sets[s].type);
        owner.push_back(s);
      }
    }
    const auto packing = content::PackFootprints(rects, foods, taken);
    if (!packing) continue;
    AutoplayPackingPlan plan;
    plan.found_ = true;
    plan.spotsPerSet_.resize(sets.size());
    plan.covered_.assign(sets.size(), false);
    for (std::size_t s = 0; s < sets.size(); ++s) plan.covered_[s] = withStackable || !sets[s].stackable;
    plan.expectedUsed_.assign(spots.size(), false);
    for (std::size_t i = 0; i < spots.size(); ++i) plan.expectedUsed_[i] = spots[i].state == SeenSpotState::Used;
    for (std::size_t f = 0; f < foods.size(); ++f) {
      // The packer answers with an index into rects, one per food.
      const int spot = sceneIndex[(*packing)[f]];
      plan.spotsPerSet_[owner[f]].push_back(spot);
      plan.expectedUsed_[spot] = true;
    }
    return plan;
  }
  return {};
}

std::vector<int> AutoplayPackingPlan::OpenSpotsFor(std::size_t set, const std::vector<SeenSpot>& spots) const {
  std::vector<int> open;
  if (!Covers(set)) return open;
  for (const int spot : spotsPerSet_[set])
    if (spot < static_cast<int>(spots.size()) && spots[spot].state == SeenSpotState::Free) open.push_back(spot);
  return open;
}

// An undo keeps the plan: the spot is free again and one more food is left.
bool AutoplayPackingPlan::Holds(const std::vector<SeenSpot>& spots, const std::vector<SeenSet>& sets) const {
  if (!found_ || spots.size() != expectedUsed_.size() || sets.size() != covered_.size()) return false;
  for (std::size_t i = 0; i < spots.size(); ++i)
    if (spots[i].state == SeenSpotState::Used && !expectedUsed_[i]) return false;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    if (!covered_[s]) continue;
    const std::vector<int>& planned = spotsPerSet_[s];
    const bool lost = std::any_of(planned.begin(), planned.end(),
                                  [&spots](int spot) { return spots[spot].state == SeenSpotState::Unavailable; });
    // With 3 spots planned and 1 filled, exactly 2 foods must remain. A food of this set put on
    // another set's planned spot leaves 3 open against 2, and the plan falls.
    if (lost || static_cast<int>(OpenSpotsFor(s, spots).size()) != sets[s].remaining) return false;
  }
  return true;
}

}  // namespace app
