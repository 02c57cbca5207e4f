/*
 * Finds a separate, non-overlapping spot for each food by backtracking. PackFootprints sorts the
 * foods, Packer tries spots for them one by one, and the answer is put back into the caller's
 * order.
 */
#include "content/days/FootprintPacking.h"

#include <algorithm>
#include <numeric>

namespace content {
namespace {

// A search that has not found a packing after this many tries gives up; real boxes need a few
// hundred at most.
constexpr int kSearchBudget = 200000;

// The slack lets spots share an edge: rectangles that touch, or overlap by less than 0.001, can
// both be used.
bool Overlap(const SpotRect& a, const SpotRect& b) {
  constexpr float kSlack = 1e-3f;
  return a.min.x < b.max.x - kSlack && b.min.x < a.max.x - kSlack && a.min.y < b.max.y - kSlack &&
         b.min.y < a.max.y - kSlack;
}

float Area(const SpotRect& s) { return (s.max.x - s.min.x) * (s.max.y - s.min.y); }

// Good for one Solve, since the budget and the used spots are not reset. It refers to the caller's
// spots, which must outlive it.
class Packer {
 public:
  Packer(const std::vector<SpotRect>& spots, std::vector<game::PlacementType> foods, std::vector<int> used)
      : spots_(spots), foods_(std::move(foods)), used_(std::move(used)) {}

  bool Solve(std::vector<int>& chosen) {
    chosen.assign(foods_.size(), -1);
    return Place(0, chosen);
  }

 private:
  bool Fits(int spot) const {
    for (int other : used_)
      if (other == spot || Overlap(spots_[spot], spots_[other])) return false;
    return true;
  }

  // Seats `food` and, through recursion, all after it. If two equal foods follow each other and
  // the first took spot 3, the second starts at 4, so the swapped pair is never tried. Once the
  // budget is spent, further calls fail at once and the whole search unwinds as not found.
  bool Place(std::size_t food, std::vector<int>& chosen) {
    if (food == foods_.size()) return true;
    if (--budget_ < 0) return false;
    // Foods of one footprint are interchangeable: take their spots in rising order only.
    const int first = food > 0 && foods_[food - 1] == foods_[food] ? chosen[food - 1] + 1 : 0;
    for (int spot = first; spot < static_cast<int>(spots_.size()); ++spot) {
      if (spots_[spot].type != foods_[food] || !Fits(spot)) continue;
      chosen[food] = spot;
      used_.push_back(spot);
      if (Place(food + 1, chosen)) return true;
      used_.pop_back();
    }
    chosen[food] = -1;
    return false;
  }

  const std::vector<SpotRect>& spots_;
  std::vector<game::PlacementType> foods_;
  std::vector<int> used_;
  int budget_ = kSearchBudget;
};

}  // namespace

std::optional<std::vector<int>> PackFootprints(const std::vector<SpotRect>& spots,
                                               const std::vector<game::PlacementType>& foods,
                                               const std::vector<int>& taken) {
  // Largest footprints first: they have the fewest places to go.
  std::vector<std::size_t> order(foods.size());
  std::iota(order.begin(), order.end(), 0);
  auto areaOf = [&spots](game::PlacementType type) {
    for (const SpotRect& spot : spots)
      if (spot.type == type) return Area(spot);
    return 0.0f;
  };
  // Ties in area are ordered by type to keep equal footprints side by side; Place compares only
  // neighbours when it skips swapped pairs.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const float areaA = areaOf(foods[a]), areaB = areaOf(foods[b]);
    return areaA != areaB ? areaA > areaB : foods[a] < foods[b];
  });
  std::vector<game::PlacementType> sorted;
  for (std::size_t i : order) sorted.push_back(foods[i]);
  Packer packer(spots, sorted, taken);
  std::vector<int> chosen;
  if (!packer.Solve(chosen)) return std::nullopt;
  std::vector<int> result(foods.size(), -1);
  // With order {1, 0, 2} and chosen {7, 2, 3}, the result is {2, 7, 3}: food 1 was seated first
  // and took spot 7.
  for (std::size_t i = 0; i < order.size(); ++i) result[order[i]] = chosen[i];
  return result;
}

}  // namespace content
