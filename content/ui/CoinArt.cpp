#include "content/ui/CoinArt.h"

#include "content/ui/PopupKit.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace content::coinart {

using engine::Color;
using engine::Vector2;

namespace {

constexpr Color kRim = Color::Hex(0xE8A317);
constexpr Color kShine = Color(1.0f, 0.97f, 0.8f, 0.9f);
constexpr Color kEdge = Color::Hex(0xC98A0E);

// A coin lying flat, seen from the front: a squat gold lozenge with its rim showing below.
void FlatCoin(const std::string& name, engine::Transform* parent, Vector2 position, float width) {
  const float height = width * 0.36f;
  popup::Panel(name + "_Edge", parent, {position.x, position.y - height * 0.16f}, {width, height}, kEdge, height * 0.5f);
  popup::Panel(name, parent, position, {width, height * 0.86f}, kRim, height * 0.43f);
  popup::Panel(name + "_Face", parent, {position.x, position.y + height * 0.04f}, {width * 0.8f, height * 0.56f},
               popup::palette::Gold, height * 0.28f);
}

}  // namespace

engine::Image* Coin(const std::string& name, engine::Transform* parent, Vector2 position, float size) {
  engine::Image* coin = popup::Panel(name, parent, position, {size, size}, kRim, size * 0.5f);
  popup::Panel(name + "_Face", coin->GetTransform(), {0.0f, size * 0.03f}, {size * 0.78f, size * 0.78f},
               popup::palette::Gold, size * 0.39f);
  popup::Panel(name + "_Shine", coin->GetTransform(), {-size * 0.14f, size * 0.16f}, {size * 0.22f, size * 0.22f},
               kShine, size * 0.11f);
  return coin;
}

engine::Image* CoinPile(const std::string& name, engine::Transform* parent, Vector2 position, float size) {
  engine::Image* pile = popup::Panel(name, parent, position, {size, size}, Color(0, 0, 0, 0), 0.0f);
  engine::Transform* root = pile->GetTransform();
  const float width = size * 0.4f, step = width * 0.2f;
  // Three stacks on the table, the middle one tallest, drawn back to front.
  const struct {
    float x;
    int coins;
  } stacks[] = {{-size * 0.27f, 3}, {size * 0.27f, 2}, {0.0f, 5}};
  const float floor = -size * 0.24f;
  for (int s = 0; s < 3; ++s) {
    for (int c = 0; c < stacks[s].coins; ++c) {
      FlatCoin(fmt::format("{}_Stack{}_{}", name, s, c), root, {stacks[s].x, floor + c * step}, width);
    }
  }
  // One coin standing up in front, face on, so the heap reads as coins at a glance.
  Coin(name + "_Front", root, {size * 0.2f, -size * 0.06f}, size * 0.46f);
  return pile;
}

}  // namespace content::coinart
