#pragma once
// When the unlock entries let foods and boxes into play. An entry due at mini level U of day D
// is claimed after that level's box, so its item may be offered from mini level U + 1 of day D on
// and on every later day. A food's numbered variants (Sushi1, Sushi2, ...) come with the first
// one announced; foods and boxes no entry announces are basic and free from the start.
#include "content/unlocks/UnlockList.h"
#include "game/lunchbox/LunchBoxType.h"
#include "game/placement/FoodItemType.h"

#include <map>
#include <string>
#include <vector>

namespace content {

struct UnlockPoint {
  int day = 0;
  int level = 0;
  std::string entry;

  // Whether mini level `level` of `day` comes after the claim.
  bool AllowsLevel(int atDay, int atLevel) const { return atDay > day || (atDay == day && atLevel > level); }
};

class ItemUnlocks {
 public:
  // `days[i]` holds the entries of day i + 1; an item announced twice counts from its first entry.
  static ItemUnlocks From(const std::vector<const UnlockList*>& days);
  // The shipped entries of every day.
  static const ItemUnlocks& Default();

  const UnlockPoint* Food(game::FoodItemType food) const;
  const UnlockPoint* Box(game::LunchBoxType box) const;

 private:
  std::map<std::string, UnlockPoint> foods_;  // by food family
  std::map<game::LunchBoxType, UnlockPoint> boxes_;
};

}  // namespace content
