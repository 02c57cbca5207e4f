/*
 * Builds two lookup maps from the days' unlock lists, foods by family name and boxes by type, and
 * answers lookups from them. Both lookups return null for an item that has no entry.
 */
#include "content/days/ItemUnlocks.h"

#include "content/GameScenes.h"

#include <cctype>

namespace content {
namespace {

// The food kind without its variant number: Sushi3 is a Sushi, Donut stays Donut.
std::string FamilyOf(game::FoodItemType food) {
  std::string name(game::ToString(food));
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
  return name;
}

}  // namespace

ItemUnlocks ItemUnlocks::From(const std::vector<const UnlockList*>& days) {
  ItemUnlocks unlocks;
  for (std::size_t i = 0; i < days.size(); ++i) {
    for (const UnlockRecord& record : days[i]->Records()) {
      const UnlockPoint point{static_cast<int>(i) + 1, record.unlockAt, record.name};
      if (record.type == game::UnlockableItemType::FoodItem) {
        // emplace leaves an existing key alone, so walking the days in order keeps the earliest
        // entry. If Sushi3 is announced on day 2 and Sushi1 on day 5, both share the key Sushi,
        // and Food returns the day 2 point for either.
        unlocks.foods_.emplace(FamilyOf(record.food), point);
      } else if (record.type == game::UnlockableItemType::LunchBox) {
        unlocks.boxes_.emplace(record.box, point);
      }
    }
  }
  return unlocks;
}

const ItemUnlocks& ItemUnlocks::Default() {
  static const ItemUnlocks shipped = [] {
    std::vector<const UnlockList*> days;
    for (int day = 1; day <= kDayCount; ++day) days.push_back(&UnlockList::ForDay(day));
    return From(days);
  }();
  return shipped;
}

const UnlockPoint* ItemUnlocks::Food(game::FoodItemType food) const {
  const auto found = foods_.find(FamilyOf(food));
  return found == foods_.end() ? nullptr : &found->second;
}

const UnlockPoint* ItemUnlocks::Box(game::LunchBoxType box) const {
  const auto found = boxes_.find(box);
  return found == boxes_.end() ? nullptr : &found->second;
}

}  // namespace content
