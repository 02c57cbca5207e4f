/*
 * Maps each kitchen item type to its save key and its statistics name. Changing a string of the
 * first kind would leave levels stored under the old key unread.
 */
#include "game/kitchen/KitchenUpgradeItemType.h"

namespace game {

const char* ToString(KitchenUpgradeItemType type) {
  switch (type) {
    case KitchenUpgradeItemType::Room: return "Room";
    case KitchenUpgradeItemType::Table: return "Table";
    case KitchenUpgradeItemType::Prop: return "Prop";
    case KitchenUpgradeItemType::none: break;
  }
  // Also the answer for a number that matches no enumerator.
  return "none";
}

const char* ToStatisticsName(KitchenUpgradeItemType type) {
  switch (type) {
    case KitchenUpgradeItemType::Room: return "room";
    case KitchenUpgradeItemType::Table: return "table";
    case KitchenUpgradeItemType::Prop: return "prop";
    case KitchenUpgradeItemType::none: break;
  }
  return "none";
}

}  // namespace game
