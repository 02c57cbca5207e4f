#pragma once
// Builds one mini level's food setup: a LevelFoodSetting holding the tray strip with one set per
// food kind (each a small pile of display copies), and the tray camera that draws the strip along
// the bottom of the screen and picks sets.
#include "content/foods/FoodCatalogue.h"

#include <vector>

namespace engine {
class Camera;
}
namespace game {
class FoodItemSet;
class LevelFoodSetting;
class ThreeDScrollBar;
}  // namespace game

namespace content {

struct TraySet {
  game::FoodItemType type = game::FoodItemType::none;
  int count = 1;
};

struct TrayObjects {
  engine::GameObject* root = nullptr;
  game::LevelFoodSetting* setting = nullptr;
  game::ThreeDScrollBar* strip = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<game::FoodItemSet*> sets;
};

// The tray is drawn into this strip of the screen (normalised viewport). It stands on the
// channel's banner, which takes up to the bottom 9% of the screen, so no set hides behind it.
inline constexpr engine::Rect kTrayViewport{0.0f, 0.09f, 1.0f, 0.2f};

// Kinds the catalogue lacks and counts below one are logged and left out.
TrayObjects BuildFoodTray(engine::Transform* parent, const std::vector<TraySet>& sets,
                          const FoodCatalogue& catalogue, engine::Vector3 position = {0.0f, -40.0f, 0.0f});

}  // namespace content
