#pragma once
// The things of the kitchen a player can upgrade. A member's name is also the saved key of that
// thing's level.
#include <cstdint>

namespace game {

enum class KitchenUpgradeItemType : std::int32_t {
  none = 0,
  Room = 1,
  Table = 2,
  Prop = 3,
};

// "Room", "Table", "Prop" ("none" for none).
const char* ToString(KitchenUpgradeItemType type);
// "room", "table", "prop": the name the statistics report the upgrade under.
const char* ToStatisticsName(KitchenUpgradeItemType type);

}  // namespace game
