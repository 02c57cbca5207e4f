#pragma once
// The kitchen upgrade screen: a card per kitchen item along the bottom of the screen, under the
// kitchen the camera looks at, and the way back to the box.
#include "engine/core/Engine.h"

namespace game {
class KitchenEnvironment;
}  // namespace game

namespace content {

struct KitchenScenery;

inline constexpr const char* kKitchenUpgradeScreenName = "KitchenUpgradeScreen";
inline constexpr const char* kKitchenExitButtonName = "KitchenUpgradeExitButton";
// Card buttons are named after the item: "RoomCoinsUpgradeButton", "TableRvUpgradeButton", ...
inline constexpr const char* kCoinsUpgradeButtonSuffix = "CoinsUpgradeButton";
inline constexpr const char* kRvUpgradeButtonSuffix = "RvUpgradeButton";
inline constexpr const char* kNoRvUpgradeButtonSuffix = "NoRvUpgradeButton";
inline constexpr const char* kMaxUpgradeButtonSuffix = "MaxUpgradeButton";

game::KitchenEnvironment* BuildKitchenUpgradePanel(const KitchenScenery& kitchen, engine::Transform* parent = nullptr);

}  // namespace content
