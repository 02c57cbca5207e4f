#pragma once
// How a food kind looks: a shape family ("donut", "bottle", ...) built from rounded primitives,
// its overall size in world units and up to three colours. Read from the food catalogue.
#include "engine/core/Engine.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct FoodLook {
  std::string kind;
  engine::Vector3 size{0.3f};
  std::array<engine::Color, 3> colors{engine::Color::White(), engine::Color::White(), engine::Color::White()};
};

enum class FoodLookStyle {
  Solid,  // real foods and tray copies
  Ghost,  // the see-through preview
};

bool IsKnownLookKind(std::string_view kind);
std::vector<std::string> KnownLookKinds();

// Adds the look's parts under `parent`, standing on its origin (y = 0 is the food's underside),
// in world units. Renderers take `parent`'s layer.
void BuildFoodLook(engine::GameObject& parent, const FoodLook& look, FoodLookStyle style);

}  // namespace content
