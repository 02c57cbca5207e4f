#pragma once
// Coins drawn from rounded panels, for the panels that show coins being given: one coin, or a
// pile of them for a reward worth a handful.
#include "engine/math/Math.h"

#include <string>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace content::coinart {

// A gold coin with a lighter face, a rim and a shine, `size` across.
engine::Image* Coin(const std::string& name, engine::Transform* parent, engine::Vector2 position, float size);
// Coins heaped three, two and one high, within about `size` x `size`; returns the pile's root.
engine::Image* CoinPile(const std::string& name, engine::Transform* parent, engine::Vector2 position, float size);

}  // namespace content::coinart
